#pragma once
// The full paths of the tables of one game directory, as the directory check found them.

#include <QString>

namespace velmaro::game {

struct TablePaths {
    QString gameDir; // the directory these tables belong to, ending in the separator
    QString carCyclopedia;
    QString carIndex;
    QString textDb;
    QString vehicles;
    QString menuDef;
    QString manufacturerMenu; // empty when the directory has no selectcarmanufacturer.mnu
};

} // namespace velmaro::game
