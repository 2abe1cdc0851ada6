#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"

namespace programs {

class Game;

/// Carries out one line of `pelmora-drive`'s language. The reply has "ok", and "error" when that is false.
platform::Json RunCommand(Game& game, std::string_view line);

/// Answers the lines of standard input on standard output, until they end or a quit is requested.
void ServeCommands(Game& game);

/// One line for each command, for the help.
std::string DescribeCommands();

}  // namespace programs
