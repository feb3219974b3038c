<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Twindle</name>
    <message numerus="yes">
        <source>%n pairs written to %1.</source>
        <translation>
            <numerusform>%n pair written to %1.</numerusform>
            <numerusform>%n pairs written to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more invalid CATEGORY statements found in QORVEL.INI were skipped.</source>
        <translation>
            <numerusform>%n more invalid CATEGORY statement found in QORVEL.INI was skipped.</numerusform>
            <numerusform>%n more invalid CATEGORY statements found in QORVEL.INI were skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough item pairs found for the selected gamesize.  Need %n pairs.</source>
        <translation>
            <numerusform>Not enough item pairs found for the selected gamesize.  Need %n pair.</numerusform>
            <numerusform>Not enough item pairs found for the selected gamesize.  Need %n pairs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match. %1 has %n pairs.</source>
        <translation>
            <numerusform>Match. %1 has %n pair.</numerusform>
            <numerusform>Match. %1 has %n pairs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.</source>
        <translation>
            <numerusform>Found %n Gameset.</numerusform>
            <numerusform>Found %n Gamesets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.  Only the first %1 are listed.</source>
        <translation>
            <numerusform>Found %n Gameset.  Only the first %1 are listed.</numerusform>
            <numerusform>Found %n Gamesets.  Only the first %1 are listed.</numerusform>
        </translation>
    </message>
</context>
</TS>
