// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/samplearea.h"

#include "game/editor/samplecard.h"
#include "game/gametexts.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "widgets/cardpicture.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace editor
{
namespace
{

// Shows the sample of an item in one of four forms: a text card, a picture, a button for a sound
// or a notice that the object was not found. The four controls lie on the same rectangle, and
// show() makes at most one of them visible, then fills the card or the picture if that is the one.
// Captions get a font that fits their control, measured with the same flags and margin as
// WrappingButton paints with.
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int Margin = 4; // pixels between a control's edge and its text
constexpr qreal SmallestPoints = 6;

QFont fitted(QWidget* control, qreal points, const QString& text)
{
    // The margin goes off both sides: a control of 100 by 60 pixels leaves 92 by 52 for the text.
    // The control must have its final size before this is called.
    const QSizeF room = control->size() - QSize(2 * Margin, 2 * Margin);
    return platform::fittedFont(platform::screenFont(points, true), {text}, room, TextFlags,
                                SmallestPoints);
}

// A button whose caption breaks between words, as a command button's does.
class WrappingButton : public QPushButton
{
public:
    WrappingButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
    {
        setProperty("wordWrap", true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text cleared, the style draws the button's face without a caption. The caption
        // is painted separately below because QPushButton does not wrap its text.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setFont(font());
        painter.drawText(rect().adjusted(Margin, Margin, -Margin, -Margin), TextFlags, text());
    }
};

} // namespace

SampleArea::SampleArea(platform::MessageBoxes& messages, QWidget* parent)
    : SampleCard(new editor::SampleCard(messages, parent)), SamplePic(new QLabel(parent)),
      cmdPlaySound(new WrappingButton(game::texts::PlaySoundCaption, parent)),
      SampleNotFound(new QLabel(game::texts::ObjectNotFound, parent))
{
    const QRect place = platform::fromTwips(Place);
    SampleCard->setGeometry(place);
    SampleCard->setTabChangesFocus(true);
    SampleCard->setAccessibleName(game::texts::SampleCardName);
    SamplePic->setGeometry(place);
    cmdPlaySound->setGeometry(place);
    // Follows setGeometry(), since the fitting reads the button's size.
    cmdPlaySound->setFont(fitted(cmdPlaySound, 18, cmdPlaySound->text()));
    SampleNotFound->setGeometry(place);
    SampleNotFound->setAlignment(Qt::AlignCenter);
    SampleNotFound->setWordWrap(true);
    SampleNotFound->setFrameShape(QFrame::Panel);
    SampleNotFound->setFrameShadow(QFrame::Sunken);
    SampleNotFound->setAutoFillBackground(true);
    SampleNotFound->setStyleSheet(QStringLiteral("QLabel { background: #C0C0C0; color: black; }"));
    SampleNotFound->setFont(fitted(SampleNotFound, 15, SampleNotFound->text()));
    // Hidden matches none of the four forms, so this hides all the controls, which would otherwise
    // appear with their parent.
    show(Sample::Hidden, {}, {});
}

// The text counts for Card alone and the picture for Picture alone; for the other forms both may
// be empty, as in the constructor's call.
void SampleArea::show(Sample sample, const QString& cardText, const QImage& picture)
{
    SampleCard->setVisible(sample == Sample::Card);
    SamplePic->setVisible(sample == Sample::Picture);
    cmdPlaySound->setVisible(sample == Sample::PlaySound);
    SampleNotFound->setVisible(sample == Sample::NotFound);
    if (sample == Sample::Card)
        SampleCard->setTextKeepingCaret(cardText);
    else if (sample == Sample::Picture)
        drawPicture(picture);
}

// A picture is scaled again only when another one was loaded.
void SampleArea::drawPicture(const QImage& picture)
{
    // Copies of a QImage share their cache key until one is changed, so showing the same picture
    // again keeps the pixmap. The key does not cover the label's size: if SamplePic were ever
    // resized, m_drawnPicture would have to be reset too.
    if (picture.cacheKey() == m_drawnPicture)
        return;
    m_drawnPicture = picture.cacheKey();
    const QPixmap face = widgets::cardPicture(picture, SamplePic->size());
    // A null face means there is nothing to show, and a substitute of the same size takes its
    // place. It is remembered under the picture's key like any other face.
    SamplePic->setPixmap(face.isNull() ? widgets::missingPictureFace(
                                             SamplePic->size(), game::texts::PictureNotAvailable)
                                       : face);
}

} // namespace editor
