/*
 * Joins a notice's informative text and its paths, one a line; an empty informative text is left
 * out, so no blank first line appears.
 */
#include "notice.h"

#include <QDir>

namespace velmaro::session {

QString Notice::informativeWithPaths() const
{
    QStringList lines;
    if (!informative.isEmpty())
        lines.append(informative);
    for (const QString& path : paths)
        lines.append(QDir::toNativeSeparators(path));
    return lines.join(QLatin1Char('\n'));
}

} // namespace velmaro::session
