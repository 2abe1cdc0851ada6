#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>

#include "app/shell/register/config_mgr_register.h"

// Checks the plain tables on standard input, a JSON object of tables by name, as the client reads them: every
// table that the game registers is there, and each row fits. The asset build runs it before it enciphers the
// tables.
int main() {
    try {
        const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
        ProjectApp::ConfigMgrRegister::CheckTables(platform::Json::Parse(text));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
