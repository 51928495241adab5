// varo-header-tool: reads one reflected header and writes its generated code.
#include "HeaderTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int ArgumentCount, char** Arguments)
{
	// Skips the program name, so ParseArguments sees only what the user typed.
	const std::vector<std::string> Args(Arguments + 1, Arguments + ArgumentCount);
	HeaderTool::FHeaderToolOptions Options;
	bool bWantsHelp = false;
	std::string Error;
	if (!HeaderTool::ParseArguments(Args, Options, bWantsHelp, Error))
	{
		std::cerr << "varo-header-tool: " << Error << "\n" << HeaderTool::GetUsageText();
		return 2;
	}
	if (bWantsHelp)
	{
		// Requested help goes to stdout with code 0; after a bad command line the same text goes
		// to stderr with 2.
		std::cout << HeaderTool::GetUsageText();
		return 0;
	}
	HeaderTool::FDiagnostics Diagnostics;
	const int ExitCode = HeaderTool::RunHeaderTool(Options, Diagnostics);
	// Printed whatever the exit code, so entries recorded during a successful run also appear.
	std::cerr << Diagnostics.FormatAll();
	return ExitCode;
}
