// Runs the stages on one header: read, tokenize and parse, resolve specifiers, emit, write.
#pragma once

#include "Diagnostics.h"
#include "Emitter.h"
#include "Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	// Where a header sits, as the stages need it.
	struct FHeaderLocation
	{
		std::string ModuleName;          // "VaroSystem"
		std::string ModuleRelativePath;  // "Public/Queue/Sample.h"
		std::string ApiMacro;            // empty: "<MODULE>_API"
		std::string DiagnosticPath;      // file name used in messages (empty: ModuleRelativePath)
	};

	// Parses and resolves header text. On an error, adds "file:line: error: message" to
	// Diagnostics and returns false.
	bool ProcessHeaderText(std::string_view Text, const FHeaderLocation& Location, FHeaderModel& OutModel,
		FDiagnostics& Diagnostics);

	struct FHeaderToolOptions
	{
		std::string ModuleName;
		std::string ModuleDir;   // module root (holds Public/, Private/, Classes/)
		std::string HeaderPath;  // the header; messages name it as given here
		std::string OutDir;      // receives <Base>.generated.h and <Base>.gen.cpp
		std::string DumpJsonPath;
		std::string ApiMacro;
	};

	// Reads the command line (without the program name). On a usage error returns false and sets
	// OutError; bOutWantsHelp is set for --help.
	bool ParseArguments(const std::vector<std::string>& Arguments, FHeaderToolOptions& OutOptions, bool& bOutWantsHelp,
		std::string& OutError);
	const char* GetUsageText();

	// The whole run: returns the process exit code (0 on success).
	int RunHeaderTool(const FHeaderToolOptions& Options, FDiagnostics& Diagnostics);

	// Reads the file's bytes as they are; false when it cannot be opened or read.
	bool ReadFile(const std::string& Path, std::string& OutText);

	// Writes Content unless the file already holds exactly that (so build tools see no change).
	// Returns false and sets OutError on failure.
	bool WriteFileIfChanged(const std::string& Path, const std::string& Content, std::string& OutError);

	// "<Module>_<module-relative path with every character that cannot be in a name as _>".
	std::string MakeFileId(const std::string& ModuleName, const std::string& ModuleRelativePath);
	// The path relative to the module's Public/, Classes/ or Private/ folder.
	std::string MakeIncludePath(const std::string& ModuleRelativePath);
} // namespace HeaderTool
