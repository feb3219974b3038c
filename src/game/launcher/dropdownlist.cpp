#include "game/launcher/dropdownlist.h"

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    // activated() comes only from the user, never from setCurrentIndex(), so the handler runs
    // once per choice.
    connect(this, &QComboBox::activated, this, &DropDownList::chosen);
}

void DropDownList::showPopup()
{
    emit droppedDown();
    QComboBox::showPopup();
}

void DropDownList::select(int index)
{
    setCurrentIndex(index);
    emit chosen(currentIndex());
}
