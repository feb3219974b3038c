#pragma once

#include <QLabel>

// A one-line label with a transparent background that draws its text smaller, in steps of a
// quarter point, until it fits the label's rectangle, so no caption is ever clipped.
class FitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FitLabel(const QString& text, QWidget* parent = nullptr);

    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
