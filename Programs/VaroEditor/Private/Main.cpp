/*
 * Hands the command-line arguments, without the program name, to RunVaroEditor and returns its
 * result as the exit code.
 */
#include "Command.h"

#include <iostream>
#include <string>
#include <vector>

int main(int ArgC, char** ArgV)
{
	std::vector<std::string> Args(ArgV + 1, ArgV + ArgC);
	return RunVaroEditor(Args, std::cout, std::cerr);
}
