// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/archivemessage.h"

#include "installer/installertexts.h"
#include "records/gamesetname.h"

namespace installer
{

// Turns the reason a gameset was refused into the text shown to the user. For an archive, the
// refusal picks a text, and the path and the problem's names fill its places. For a name and
// title, the checks run in order and the first that fails decides the message, so an empty result
// means that both passed.
QString archiveMessage(const records::ArchiveProblem& problem, const QString& path)
{
    using records::ArchiveRefusal;
    platform::Text text = texts::CopyError;
    switch (problem.refusal) {
    // These two return the text as it stands, without filling in the path or names.
    case ArchiveRefusal::None:
    case ArchiveRefusal::WriteFailed:
        return QString(texts::CopyError);
    case ArchiveRefusal::NotArchive:
        text = texts::ArchiveNotZip;
        break;
    case ArchiveRefusal::Damaged:
        text = texts::ArchiveDamaged;
        break;
    case ArchiveRefusal::Encrypted:
        text = texts::ArchiveEncrypted;
        break;
    case ArchiveRefusal::Split:
        text = texts::ArchiveSplit;
        break;
    case ArchiveRefusal::TooManyEntries:
        text = texts::ArchiveTooManyEntries;
        break;
    case ArchiveRefusal::UnsafeEntry:
        text = texts::ArchiveUnsafeEntry;
        break;
    case ArchiveRefusal::DuplicateName:
        text = texts::ArchiveDuplicateName;
        break;
    case ArchiveRefusal::NoGamesetFile:
        text = texts::ArchiveNoGamesetFile;
        break;
    case ArchiveRefusal::TwoGamesetFiles:
        text = texts::ArchiveTwoGamesetFiles;
        break;
    case ArchiveRefusal::NoTitle:
        text = texts::ArchiveNoTitle;
        break;
    case ArchiveRefusal::MissingMedia:
        text = texts::ArchiveMissingMedia;
        break;
    case ArchiveRefusal::TooLarge:
        text = texts::ArchiveTooLarge;
        break;
    }
    // One pass, so that a "%2" in a file name is never taken for a place of its own.
    const QString message = text;
    // The highest place in the text decides how many values are passed. %3 is tested first, since
    // a text with both %2 and %3 would otherwise keep its %3 unfilled.
    if (message.contains(QLatin1String("%3")))
        return message.arg(path, problem.name, problem.other);
    if (message.contains(QLatin1String("%2")))
        return message.arg(path, problem.name);
    return message.arg(path);
}

QString nameRefusal(const QString& name, const QString& title)
{
    using records::GamesetNameProblem;
    // The messages show the file name: "cats" appears as "cats.twd".
    const QString file = name + QStringLiteral(".twd");
    switch (records::gamesetNameProblem(name)) {
    case GamesetNameProblem::None:
        break;
    case GamesetNameProblem::NotPlain:
        return QString(texts::NameNotPlain).arg(file);
    case GamesetNameProblem::DoubleQuote:
        return QString(texts::NameQuote).arg(file);
    case GamesetNameProblem::EdgeBlank:
        return QString(texts::NameBlank).arg(file);
    case GamesetNameProblem::ProgramFile:
        return QString(texts::NameOwnFile).arg(file, name);
    }
    // Reached only when the name has passed, so a bad name hides a bad title.
    if (!records::isRecordableTitle(title))
        return QString(texts::TitleQuote).arg(file, title);
    return {};
}

} // namespace installer
