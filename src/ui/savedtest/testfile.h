#pragma once

#include "core/savedtest/testreplay.h"

#include <QString>

#include <optional>

class QWidget;

namespace tavelorn {

// The file name ending of a saved Test.
inline constexpr const char* kTestFileSuffix = "tavelorn";

// Reads and plays again the Test saved at `path`; a file too large for a saved Test is refused
// before it is read.
LoadResult readTestFile(const QString& path);

// "Save Test…": the file dialog, offering `suggested`, then the file written whole or not at
// all; a failure is told in a message box. Returns whether the Test was saved.
bool saveTestAs(QWidget* parent, const std::string& text, const QString& suggested);

// "Open Test…": the file dialog, starting in Documents, then the Test read and played again; a refusal is
// told in a message box, naming what is wrong. Returns the Test, or nothing when cancelled or refused.
std::optional<LoadedTest> openTest(QWidget* parent);

// Opens the Test saved at `path`, telling a refusal in a message box over `parent`.
std::optional<LoadedTest> openTestFile(QWidget* parent, const QString& path);

} // namespace tavelorn
