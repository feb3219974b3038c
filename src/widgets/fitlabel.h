// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textfit.h"

#include <QLabel>

namespace widgets
{

// A label that draws its caption smaller than its base font, down to a smallest size, wherever
// the caption would not fit otherwise: no caption is ever clipped. The label lays out and paints
// as a QLabel in the fitted font, so font() is the size drawn and baseFont() the size asked for
// (setFont() sets the base). The caption is plain text, never markup. Set the caption with this
// class's setText(), not through a QLabel pointer.
//
// Besides a QLabel's own properties a screen may set:
// - the smallest size, in the base font's unit (points or pixels); 6 unless set;
// - how text extents are measured (platform::TextMeasure); fractional unless set;
// - what happens to a caption too long even at the smallest size (TooLong);
// - margins the caption stays inside, and a left strip kept free of it wherever the centred
//   caption would reach into it. Both are the label's contents margins, so they are for a label
//   without a frame.
class FitLabel : public QLabel
{
    Q_OBJECT

public:
    enum class TooLong {
        DrawAsIs,      // drawn at the smallest size all the same
        ShortenMiddle, // one line: shortened in the middle, the whole caption in the tool tip
        BreakWordsThenCutEnd, // wrapped: a word too long for a line is broken, then the end is cut
    };

    explicit FitLabel(QWidget* parent = nullptr);
    explicit FitLabel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    // The caption as set; text() is the caption as drawn (shortened, broken or cut).
    const QString& fullText() const { return m_fullText; }

    void setBaseFont(const QFont& font);
    const QFont& baseFont() const { return m_baseFont; }
    // The font the caption is drawn in at the label's size; font() once the label has been
    // told of its size (a hidden label is told when shown).
    QFont fittedFont() const;

    void setSmallestSize(qreal size);
    void setMeasure(platform::TextMeasure measure);
    void setWhenTooLong(TooLong rule);
    void setInnerMargins(const QMargins& margins);
    void setClearLeft(int pixels);
    // Fits the caption again after a change of the word wrap, the margin or the indent.
    void refit();

    // Where the caption is drawn inside the label.
    QRect drawnTextRect() const;
    // Whether the caption as drawn at the label's size is not all of it: shortened, cut, or
    // drawn at the smallest size and still too large for the room (DrawAsIs, a wrapped
    // ShortenMiddle). A word broken across lines that then fits is not cut.
    bool isCut() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Fit {
        QFont font;
        QMargins area; // the contents margins the caption lies inside
        QString shownText;
    };

    Fit computeFit() const;
    QFont fitInto(const QString& text, QSize room) const;
    bool fits(const Fit& fit, const QString& text) const;
    void breakLongWords(Fit& fit) const;
    void cutEnd(Fit& fit) const;
    QSize room(const QMargins& area) const;
    int textFlags() const;
    void applyFont(const QFont& font);
    void applyArea(const QMargins& area);
    bool hasItsSize() const;

    QString m_fullText;
    QFont m_baseFont;
    qreal m_smallestSize = 6.0;
    platform::TextMeasure m_measure = platform::TextMeasure::Fractional;
    TooLong m_tooLong = TooLong::DrawAsIs;
    QMargins m_innerMargins;
    int m_clearLeft = 0;
    bool m_applying = false;
    bool m_resized = false;
};

} // namespace widgets
