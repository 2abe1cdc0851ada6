#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/engine_test.h"

/// For tests that check their results against a command-line tool, or have one make their input.
class ShellTest : public EngineTest {
protected:
    /// The path of a file in the temporary folder.
    std::string In(const std::string& name) const { return TempFolder() + "/" + name; }
    /// Runs the command in the temporary folder and tells whether it succeeded.
    bool Shell(const std::string& command) const {
        return std::system(("cd '" + TempFolder() + "' && " + command).c_str()) == 0;
    }
};
