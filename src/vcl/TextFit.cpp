#include "TextFit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace vcl {

namespace {

// Air between a caption and the edge of the place the style gives it; the styles draw a text
// that touches that edge, but a reader sees it as cramped.
constexpr int kTextAir = 2;

} // namespace

QSize ButtonSizeForText(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), button->size());
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int margins = button->width() - contents.width();
    const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    const int needed = text + margins + 2 * kTextAir;
    // A style whose frame leaves the caption too little height gets the height it asks for.
    const bool low = contents.height() < button->fontMetrics().height();
    return {std::max(button->width(), needed),
            low ? std::max(button->height(), button->sizeHint().height()) : button->height()};
}

QSize ComboSizeForItems(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(QPoint(0, 0), box->size());
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    // An editable list's text field keeps a margin on either side of its text.
    const int fieldMargins = box->isEditable() ? 2 * (kTextAir + 2) : 2 * kTextAir;
    const int needed = widest + fieldMargins + (box->width() - field.width());
    // A style whose frame and arrow leave the text too little height (or that draws neither
    // below its own height) gets the height it asks for.
    const bool low = field.height() < box->fontMetrics().height();
    return {std::max(box->width(), needed),
            low ? std::max(box->height(), box->sizeHint().height()) : box->height()};
}

} // namespace vcl
