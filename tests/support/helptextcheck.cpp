// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/helptextcheck.h"

#include "widgets/fitlabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace support
{

namespace
{

QString sourceFile(const QString& relativePath)
{
    return qEnvironmentVariable("TWZ_SOURCE_DIR") + u'/' + relativePath;
}

// The help text of a language as F1 opens it, its lines joined, so that a caption may break.
QString helpText(const QString& language)
{
    QFile file(sourceFile(language == u"en" ? QStringLiteral("assets/qorvel.txt")
                                            : QStringLiteral("assets/qorvel_%1.txt").arg(language)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QStringDecoder(QStringDecoder::Utf8)(file.readAll()).operator QString().simplified();
}

// The program's own texts in a language: the translations of its .ts file, or for English the
// source texts. A caption outside them (a category, a voice, a language's own name) is data.
QSet<QString> programTexts(const QString& language)
{
    const bool english = language == u"en";
    QFile file(sourceFile(QStringLiteral("translations/twindle_%1.ts")
                              .arg(english ? QStringLiteral("de") : language)));
    QSet<QString> texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    const QLatin1String wanted = english ? QLatin1String("source") : QLatin1String("translation");
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == wanted)
            texts.insert(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// A caption as the help text names it: without its access key, and without the dots or the
// arrow of an entry that opens more or the colon of a label.
QString named(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|\u2026|->|:)\\s*$")));
    return caption.simplified();
}

// Every menu's title and entries, the seats' menus included; with `controls`, the captions of
// the buttons, labels and drop-down lists too.
QStringList captionsOf(const QWidget& window, bool controls)
{
    QStringList captions;
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        captions.append(menu->title());
        for (const QAction* entry : menu->actions())
            if (!entry->isSeparator() && !entry->menu())
                captions.append(entry->text());
    }
    if (!controls)
        return captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // A picture button's text is its tool tip, never shown.
        const auto* tool = qobject_cast<const QToolButton*>(button);
        if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
            captions.append(button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const auto* fit = qobject_cast<const widgets::FitLabel*>(label);
        captions.append(fit ? fit->fullText() : label->text());
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i)
            captions.append(list->itemText(i));
    return captions;
}

} // namespace

void expectNamedInHelpText(const QWidget& window, const QString& language, bool controls)
{
    const QString help = helpText(language);
    ASSERT_FALSE(help.isEmpty()) << "no help text for " << qPrintable(language);
    const QSet<QString> texts = programTexts(language);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& caption : captionsOf(window, controls)) {
        if (texts.contains(caption))
            EXPECT_TRUE(help.contains(named(caption)))
                << qPrintable(language) << " help text does not name " << qPrintable(named(caption));
    }
}

} // namespace support
