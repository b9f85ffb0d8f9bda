/*
 * Builds the language box as three radio buttons in one exclusive group, each with its item number
 * as id, and converts between those ids, Language values and system language ids. A click emits
 * languageChosen; choosing for the system language only checks a button.
 */
#include "app/window/language_choice.h"

#include "app/widgets/control_names.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmaro::app {

namespace names = controls::main_window;

namespace {

// The items' names, in the order German, English, French.
constexpr std::array<const char*, 3> kItemNames = {names::kGermanButton, names::kEnglishButton, names::kFrenchButton};

constexpr int kGermanItem = 0;
constexpr int kEnglishItem = 1;
constexpr int kFrenchItem = 2;
constexpr int kGermanGermanyId = 1031;
constexpr int kFrenchFranceId = 1036;

} // namespace

LanguageChoice::LanguageChoice(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QLatin1String(names::kLanguageGroup));
    m_items = new QButtonGroup(this);
    auto* items = new QVBoxLayout(this);
    items->setSpacing(0);
    // The languages are named in their own words, in every language.
    const QStringList names = {QStringLiteral("Deutsch"), QStringLiteral("English"), QString::fromUtf8("Français")};
    for (int item = 0; item < names.size(); ++item) {
        auto* button = new QRadioButton(names[item], this);
        button->setObjectName(QLatin1String(kItemNames[static_cast<std::size_t>(item)]));
        // The id is the item number, so the kGermanItem, kEnglishItem and kFrenchItem constants
        // match these buttons.
        m_items->addButton(button, item);
        items->addWidget(button);
    }
    connect(m_items, &QButtonGroup::idClicked, this, &LanguageChoice::languageChosen);
}

void LanguageChoice::retranslateUi()
{
    setTitle(tr("Language"));
}

i18n::Language LanguageChoice::language() const
{
    // With no button checked, checkedId gives -1 and LanguageForItem falls to its default,
    // English.
    return LanguageForItem(m_items->checkedId());
}

void LanguageChoice::chooseForSystemLanguage(int languageId)
{
    // LanguageItemForSystemId returns only 0, 1 or 2, and a button was added for each, so a button
    // is always found here.
    if (QAbstractButton* item = m_items->button(LanguageItemForSystemId(languageId)))
        item->setChecked(true);
}

i18n::Language LanguageChoice::LanguageForItem(int item)
{
    switch (item) {
    case kGermanItem: return i18n::Language::German;
    case kFrenchItem: return i18n::Language::French;
    default: return i18n::Language::English;
    }
}

int LanguageChoice::LanguageItemForSystemId(int languageId)
{
    // The whole id counts: German (Switzerland) or French (Canada) start in English.
    if (languageId == kGermanGermanyId)
        return kGermanItem;
    // Any other id, 0 included, falls through to English.
    if (languageId == kFrenchFranceId)
        return kFrenchItem;
    return kEnglishItem;
}

} // namespace velmaro::app
