#pragma once

#include "savedtest/testreplay.h"

#include <QString>

#include <optional>

class QWidget;

namespace tavelorn {

// The file name ending of a saved Test.
inline constexpr const char* kTestFileSuffix = "tavelorn";

// Writes `text` to `path` whole or not at all: into a new file beside it, which takes the old
// one's place only once every byte is written, so that a full disk or a crash on the way leaves
// any earlier file as it was. Returns why it failed, or nothing.
std::optional<QString> writeTestFile(const QString& path, const std::string& text);

// Reads and plays again the Test saved at `path`; a file too large for a saved Test is refused
// before it is read.
LoadResult readTestFile(const QString& path);

// "Save Test…": the file dialog, starting in the user's documents folder, then the file written;
// a failure is told in a message box. Returns whether the Test was saved.
bool saveTestAs(QWidget* parent, const std::string& text);

// "Open Test…": the file dialog, then the Test read and played again; a refusal is told in a
// message box, naming what is wrong. Returns the Test, or nothing when cancelled or refused.
std::optional<LoadedTest> openTest(QWidget* parent);

// Opens the Test saved at `path`, telling a refusal in a message box over `parent`.
std::optional<LoadedTest> openTestFile(QWidget* parent, const QString& path);

} // namespace tavelorn
