#include "app/window/code_page_menu.h"

#include "app/window/user_settings.h"

#include "game/game_directory.h"

#include "app/widgets/control_names.h"

#include <QAction>
#include <QActionGroup>

namespace velmaro::app {

namespace names = controls::main_window;

namespace {

constexpr std::array<formats::CodePage, 3> kCodePages = {formats::CodePage::Windows1250, formats::CodePage::Windows1251,
                                                         formats::CodePage::Windows1252};
// Their items' names, in the same order.
constexpr std::array<const char*, 3> kItemNames = {names::kCodePage1250Action, names::kCodePage1251Action,
                                                   names::kCodePage1252Action};

} // namespace

CodePageMenu::CodePageMenu(const game::GameDirectory& directory, QWidget* parent)
    : QMenu(parent)
    , m_directory(directory)
{
    setObjectName(QLatin1String(names::kCodePageMenu));
    auto* items = new QActionGroup(this);
    m_automatic = addAction(QString());
    m_automatic->setObjectName(QLatin1String(names::kCodePageAutomaticAction));
    items->addAction(m_automatic);
    connect(m_automatic, &QAction::triggered, this, [this] { emit chosen(std::nullopt); });
    addSeparator();
    for (std::size_t i = 0; i < kCodePages.size(); ++i) {
        const formats::CodePage codePage = kCodePages[i];
        m_items[i] = addAction(QString());
        m_items[i]->setObjectName(QLatin1String(kItemNames[i]));
        items->addAction(m_items[i]);
        connect(m_items[i], &QAction::triggered, this, [this, codePage] { emit chosen(codePage); });
    }
    for (QAction* item : items->actions())
        item->setCheckable(true);
}

void CodePageMenu::retranslateUi()
{
    setTitle(tr("Tables' &code page"));
    //: The code pages are named by their number, as Windows names them.
    m_items[0]->setText(tr("1250 – &Central European"));
    m_items[1]->setText(tr("1251 – C&yrillic"));
    m_items[2]->setText(tr("1252 – &Western European"));
    showChoice();
}

void CodePageMenu::restoreChoice(QSettings& settings)
{
    // A code page chosen by hand belongs to the game folder it was chosen for; without a folder
    // there is nothing to choose it for.
    m_choice = StoredCodePageChoice(settings, m_directory.gameDir());
    menuAction()->setEnabled(!m_directory.gameDir().isEmpty());
    showChoice();
}

void CodePageMenu::storeChoice(QSettings& settings, std::optional<formats::CodePage> choice)
{
    m_choice = choice;
    StoreCodePageChoice(settings, m_directory.gameDir(), choice);
    showChoice();
}

void CodePageMenu::showChoice()
{
    // The edition's code page is named once a directory's version.txt has been read.
    m_automatic->setText(m_directory.versionPath().isEmpty()
                             ? tr("&Automatic (the game edition's)")
                             : tr("&Automatic (the game edition's: %1)").arg(formats::Number(m_directory.codePage())));
    if (!m_choice) {
        m_automatic->setChecked(true);
        return;
    }
    for (std::size_t i = 0; i < kCodePages.size(); ++i) {
        if (kCodePages[i] == *m_choice)
            m_items[i]->setChecked(true);
    }
}

} // namespace velmaro::app
