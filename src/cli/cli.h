#pragma once
// velmaro-cli: the edits of the window for scripts, car packages and tests.

#include <QStringList>

#include <cstdio>

namespace velmaro::cli {

enum ExitCode {
    kSuccess = 0,
    kFailed = 1,      // an edit failed (tables as before) or the tables did not load
    kBadUsage = 2,    // bad arguments or package, or an edit the window would not allow
    kNotLoadable = 3, // `check`: the load would not be enabled
};

// Runs one command line (without the program name); writes to `out` and `err`.
int Run(const QStringList& arguments, std::FILE* out, std::FILE* err);

} // namespace velmaro::cli
