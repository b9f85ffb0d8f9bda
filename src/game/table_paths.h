#pragma once
// The full paths of the tables of one game directory, as the directory check found them.

#include <QString>

namespace velmaro::game {

struct TablePaths {
    QString carCyclopedia;
    QString carIndex;
    QString textDb;
    QString vehicles;
    QString menuDef;
    QString manufacturerMenu; // empty when the directory has no selectcarmanufacturer.mnu
};

} // namespace velmaro::game
