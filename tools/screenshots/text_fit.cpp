#include "text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace velmaro::screenshots {

namespace {

QString Shown(const QString& text)
{
    QString shown = text;
    return shown.remove(QLatin1Char('&'));
}

// Room a push button's text has inside the button's frame.
int PushButtonTextRoom(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

int ComboTextRoom(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

// Room an empty line edit's placeholder has: its contents less the margins Qt keeps on each side
// of the text (QLineEditPrivate::horizontalMargin).
int LineEditTextRoom(const QLineEdit& edit)
{
    constexpr int kHorizontalMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kHorizontalMargin;
}

int GroupBoxTitleRoom(const QGroupBox& box)
{
    // The title sits between the frame's rounded corners.
    constexpr int kCorners = 2 * 8;
    return box.width() - kCorners;
}

} // namespace

QStringList TextsCutShort(const QWidget& window)
{
    QStringList cut;
    const auto report = [&cut](const QWidget& widget, const QString& text) {
        cut.append(QStringLiteral("%1: %2").arg(widget.objectName(), text));
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->width() <= 0)
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                // Lines wrap at the label's width; they must not run below its height.
                if (label->heightForWidth(label->width()) > label->height())
                    report(*label, label->text());
                continue;
            }
            // Each of its lines must fit.
            const int margins = 2 * (label->margin() + label->frameWidth()) + std::max(label->indent(), 0);
            const QStringList lines = Shown(label->text()).split(QLatin1Char('\n'));
            if (std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                    return metrics.horizontalAdvance(line) + margins > label->width();
                }))
                report(*label, label->text());
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (!button->text().isEmpty()
                && metrics.horizontalAdvance(Shown(button->text())) > PushButtonTextRoom(*button))
                report(*button, button->text());
        } else if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
            // The size hint is exactly the indicator, the spacing and the text.
            const auto* box = static_cast<const QAbstractButton*>(widget);
            if (box->sizeHint().width() > box->width())
                report(*box, box->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            // Some styles draw the title bold; measured bold, it fits in all of them.
            QFont bold = group->font();
            bold.setBold(true);
            if (!group->title().isEmpty()
                && QFontMetrics(bold).horizontalAdvance(Shown(group->title())) > GroupBoxTitleRoom(*group))
                report(*group, group->title());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            const int room = ComboTextRoom(*combo);
            for (int i = 0; i < combo->count(); ++i) {
                if (metrics.horizontalAdvance(combo->itemText(i)) > room)
                    report(*combo, combo->itemText(i));
            }
            // A list without a choice shows its placeholder instead.
            if (combo->currentIndex() < 0 && metrics.horizontalAdvance(combo->placeholderText()) > room)
                report(*combo, combo->placeholderText());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            if (edit->text().isEmpty() && metrics.horizontalAdvance(edit->placeholderText()) > LineEditTextRoom(*edit))
                report(*edit, edit->placeholderText());
        }
    }
    return cut;
}

} // namespace velmaro::screenshots
