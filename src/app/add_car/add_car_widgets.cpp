/*
 * Helpers and two small classes shared by the add-car wizard's pages: building and filling choice
 * lists, turning game table bytes into entry texts, translated texts about what a car package
 * asked for that the game lacks, and file dialogs that fill a FileBox. PackageAsks keeps, for each
 * list it was given, a connection that watches for the player's choice; leaveUnchosen adds a list,
 * a chosen entry or clear() removes it, and retranslate() refreshes the placeholders and tips of
 * those still open. Texts come from AddCarTexts, so they are translated in the wizard's context.
 */
#include "app/add_car/add_car_widgets.h"

#include "app/add_car/add_car_texts.h"
#include "app/widgets/dialogs.h"
#include "app/add_car/file_box.h"
#include "app/widgets/text_validators.h"
#include "app/widgets/widget_helpers.h"

#include "formats/bytes.h"
#include "game/table_text.h"
#include "packages/car_package.h"

#include <QComboBox>
#include <QGridLayout>

namespace velmaro::app {

QString DialogFilter(const QString& description, const char* patterns)
{
    return QStringLiteral("%1 (%2)").arg(description, QLatin1String(patterns));
}

QComboBox* ChoiceList(const char* name, QWidget* parent)
{
    auto* list = Named<QComboBox>(name, parent);
    // The width comes from eight characters plus an icon, not from the longest entry, so long
    // names are cut.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(8);
    return list;
}

QString ChoiceText(const std::string& text, formats::CodePage codePage)
{
    return game::FromTableText(formats::CutAtFirstNul(text), codePage);
}

void SetItems(QComboBox* list, const QStringList& texts)
{
    // A new count means new entries: the old position stays only if the new list still has it, so
    // position 5 in a list refilled with 3 entries becomes -1, no choice.
    if (list->count() != texts.size()) {
        const int current = list->currentIndex();
        list->clear();
        list->addItems(texts);
        list->setCurrentIndex(current < texts.size() ? current : -1);
        return;
    }
    // Same count: the texts change in place, so the current index does not move.
    for (int i = 0; i < texts.size(); ++i)
        list->setItemText(i, texts[i]);
}

void ChooseIfPresent(QComboBox* list, int position)
{
    if (position >= 0 && position < list->count())
        list->setCurrentIndex(position);
}

QGridLayout* PageGrid(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(6);
    return grid;
}

bool AllChosen(std::initializer_list<const QComboBox*> lists)
{
    for (const QComboBox* list : lists) {
        if (list->currentIndex() < 0)
            return false;
    }
    return true;
}

std::size_t PositionOf(const QComboBox* list)
{
    // No choice is -1, which would cast to the largest size_t; check with AllChosen first.
    return static_cast<std::size_t>(list->currentIndex());
}

QString UnlistedText(const packages::UnlistedChoice& choice)
{
    const int listed = static_cast<int>(choice.listed);
    if (choice.key == QLatin1String("manufacturer")) {
        return choice.byNumber
            ? AddCarTexts::tr("The package asks for manufacturer %1; this game has %n.", nullptr, listed)
                  .arg(choice.asked)
            : AddCarTexts::tr("The package asks for the manufacturer \"%1\", which this game does not list.")
                  .arg(choice.asked);
    }
    if (choice.key == QLatin1String("propertiesOf")) {
        return choice.byNumber
            ? AddCarTexts::tr("The package asks for vehicle %1; this game has %n.", nullptr, listed).arg(choice.asked)
            : AddCarTexts::tr("The package asks for the vehicle \"%1\", which this game does not list.")
                  .arg(choice.asked);
    }
    // Keys other than manufacturer and propertiesOf get the car texts.
    return choice.byNumber
        ? AddCarTexts::tr("The package asks for car %1; this game has %n.", nullptr, listed).arg(choice.asked)
        : AddCarTexts::tr("The package asks for the car \"%1\", which this game does not list.").arg(choice.asked);
}

QString NotInThisGame()
{
    return AddCarTexts::tr("(not in this game)");
}

QString ModDoesNotSay()
{
    return AddCarTexts::tr("(the mod does not say)");
}

PackageAsks::~PackageAsks()
{
    // The lambdas capture this; each connection still open is cut here so that no later choice
    // reaches a destroyed PackageAsks.
    for (const Open& open : m_open)
        QObject::disconnect(open.chosen);
}

void PackageAsks::leaveUnchosen(const Ask& ask)
{
    // A list left unchosen twice keeps one entry: its old connection and texts go first.
    forget(ask.list);
    // Cleared before connecting, so this reset does not reach the new slot.
    ask.list->setCurrentIndex(-1);
    QComboBox* list = ask.list;
    // The list is the context, so the connection ends with it; only a real choice (index 0 or
    // more) forgets the list, and its placeholder and tip go with it.
    const auto chosen = QObject::connect(list, &QComboBox::currentIndexChanged, list, [this, list](int index) {
        if (index >= 0)
            forget(list);
    });
    m_open.push_back({ask, chosen});
    retranslate();
}

std::vector<PackageAsks::Ask> PackageAsks::open() const
{
    std::vector<Ask> asks;
    for (const Open& open : m_open)
        asks.push_back(open.ask);
    return asks;
}

void PackageAsks::clear()
{
    // Each forget erases the last entry, so the loop ends with m_open empty.
    while (!m_open.empty())
        forget(m_open.back().ask.list);
}

void PackageAsks::retranslate() const
{
    for (const Open& open : m_open) {
        open.ask.list->setPlaceholderText(open.ask.placeholder());
        open.ask.list->setToolTip(open.ask.tip());
    }
}

void PackageAsks::forget(QComboBox* list)
{
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        if (it->ask.list != list)
            continue;
        QObject::disconnect(it->chosen);
        list->setPlaceholderText(QString());
        list->setToolTip(QString());
        // Returns at once: the iterator is invalid after erase, and a list has at most one entry.
        m_open.erase(it);
        return;
    }
}

AddCarFileDialogs::AddCarFileDialogs(Dialogs& dialogs, QWidget* parent)
    : m_dialogs(dialogs)
    , m_parent(parent)
{}

QString AddCarFileDialogs::title()
{
    return AddCarTexts::tr("Open");
}

void AddCarFileDialogs::chooseModel(FileBox& box) const
{
    chooseOne(box, DialogFilter(AddCarTexts::tr("Mafia model files (*.4ds)"), "*.4ds"));
}

void AddCarFileDialogs::chooseTextures(FileBox& box) const
{
    // Several files: an empty list means the dialog was cancelled, and the box keeps its paths.
    const QStringList files = m_dialogs.chooseFiles(
        m_parent, title(), DialogFilter(AddCarTexts::tr("Mafia texture files (*.bmp; *.tga)"), "*.bmp *.tga"));
    if (!files.isEmpty())
        box.setPaths(files);
}

void AddCarFileDialogs::choosePreview(FileBox& box) const
{
    chooseOne(box, DialogFilter(AddCarTexts::tr("Mafia preview picture (*.bmp)"), "*.bmp"));
}

void AddCarFileDialogs::chooseOne(FileBox& box, const QString& filter) const
{
    const QString file = m_dialogs.chooseFile(m_parent, title(), filter);
    if (!file.isEmpty())
        box.setPaths({file});
}

} // namespace velmaro::app
