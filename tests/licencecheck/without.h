#pragma once
// This check's example of a source file without its licence line.
