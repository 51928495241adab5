#include "HeaderTool.h"

#include "JsonDump.h"
#include "Parser.h"
#include "Specifiers.h"
#include "Tokenizer.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace HeaderTool
{
	namespace
	{
		std::string BaseNameOf(const std::string& ModuleRelativePath)
		{
			const std::filesystem::path Path(ModuleRelativePath);
			// Drops the folders and the last extension: "Public/Queue/Sample.h" gives "Sample",
			// which names both generated files.
			return Path.stem().string();
		}
	} // namespace

	bool ReadFile(const std::string& Path, std::string& OutText)
	{
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			return false;
		}
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		OutText = Buffer.str();
		return !Stream.bad();
	}

	std::string MakeFileId(const std::string& ModuleName, const std::string& ModuleRelativePath)
	{
		// "VaroSystem" with "Public/Queue/Sample.h" becomes "VaroSystem_Public_Queue_Sample_h".
		std::string Result = ModuleName + "_";
		for (const char C : ModuleRelativePath)
		{
			const bool bIsNameChar = std::isalnum(static_cast<unsigned char>(C)) || C == '_';
			Result += bIsNameChar ? C : '_';
		}
		return Result;
	}

	std::string MakeIncludePath(const std::string& ModuleRelativePath)
	{
		// One leading folder is removed at most, and the match needs forward slashes and exact
		// case: "Public/Queue/Sample.h" gives "Queue/Sample.h", while a "Public/" deeper in the
		// path stays.
		for (const char* Folder : {"Public/", "Classes/", "Private/"})
		{
			const std::string Prefix(Folder);
			if (ModuleRelativePath.compare(0, Prefix.size(), Prefix) == 0)
			{
				return ModuleRelativePath.substr(Prefix.size());
			}
		}
		return ModuleRelativePath;
	}

	bool ProcessHeaderText(std::string_view Text, const FHeaderLocation& Location, FHeaderModel& OutModel,
		FDiagnostics& Diagnostics)
	{
		OutModel = FHeaderModel();
		OutModel.ModuleName = Location.ModuleName;
		OutModel.ModuleRelativePath = Location.ModuleRelativePath;
		OutModel.IncludePath = MakeIncludePath(Location.ModuleRelativePath);
		OutModel.FileId = MakeFileId(Location.ModuleName, Location.ModuleRelativePath);
		OutModel.BaseName = BaseNameOf(Location.ModuleRelativePath);
		OutModel.ApiMacro = Location.ApiMacro.empty() ? ToUpper(Location.ModuleName) + "_API" : Location.ApiMacro;
		const std::string& File = Location.DiagnosticPath.empty() ? Location.ModuleRelativePath : Location.DiagnosticPath;
		try
		{
			FTokenizer Tokenizer(Text);
			FParser Parser(Tokenizer, OutModel);
			Parser.Parse();
			ResolveSpecifiers(OutModel);
		}
		catch (const FHeaderError& Error)
		{
			Diagnostics.AddError(File, Error.GetLine(), Error.GetMessage());
			return false;
		}
		return true;
	}

	const char* GetUsageText()
	{
		return "usage: varo-header-tool --module <Name> --module-dir <module root> --header <header.h>\n"
			   "                        --out-dir <folder> [--dump-json <file>] [--api <NAME_API>]\n"
			   "\n"
			   "Reads the reflection macros of one header and writes <Base>.generated.h and <Base>.gen.cpp\n"
			   "into --out-dir (a file is rewritten only when its content changes).\n"
			   "  --module      module name; the package is /Script/<Name>\n"
			   "  --module-dir  module root; paths in metadata are relative to it\n"
			   "  --header      the header to read; messages name it as given\n"
			   "  --out-dir     folder for the generated files (created if missing)\n"
			   "  --dump-json   also write the model the tool computed, as JSON\n"
			   "  --api         export macro of the module (default <MODULE>_API)\n";
	}

	// Options are read as name and value pairs, and a repeated option keeps its last value. The
	// token after an option is taken as its value whatever it looks like.
	bool ParseArguments(const std::vector<std::string>& Arguments, FHeaderToolOptions& OutOptions, bool& bOutWantsHelp,
		std::string& OutError)
	{
		bOutWantsHelp = false;
		for (size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			const std::string& Argument = Arguments[Index];
			if (Argument == "--help" || Argument == "-h")
			{
				// Returns before the required options are checked, so a caller must test
				// bOutWantsHelp before using OutOptions.
				bOutWantsHelp = true;
				return true;
			}
			std::string* Target = Argument == "--module" ? &OutOptions.ModuleName
				: Argument == "--module-dir"             ? &OutOptions.ModuleDir
				: Argument == "--header"                 ? &OutOptions.HeaderPath
				: Argument == "--out-dir"                ? &OutOptions.OutDir
				: Argument == "--dump-json"              ? &OutOptions.DumpJsonPath
				: Argument == "--api"                    ? &OutOptions.ApiMacro
														 : nullptr;
			if (Target == nullptr)
			{
				OutError = "unknown argument '" + Argument + "'";
				return false;
			}
			if (Index + 1 >= Arguments.size())
			{
				OutError = "missing value after '" + Argument + "'";
				return false;
			}
			*Target = Arguments[++Index];
		}
		// The test is for an empty string, so an option passed with an empty value is reported as
		// missing too. --dump-json and --api may stay empty.
		const std::pair<const char*, const std::string*> Required[] = {{"--module", &OutOptions.ModuleName},
			{"--module-dir", &OutOptions.ModuleDir}, {"--header", &OutOptions.HeaderPath}, {"--out-dir", &OutOptions.OutDir}};
		for (const auto& Entry : Required)
		{
			if (Entry.second->empty())
			{
				OutError = std::string("missing ") + Entry.first;
				return false;
			}
		}
		return true;
	}

	bool WriteFileIfChanged(const std::string& Path, const std::string& Content, std::string& OutError)
	{
		std::string Existing;
		// A file that is missing or unreadable is treated like one with other content and goes on
		// to the write.
		if (ReadFile(Path, Existing) && Existing == Content)
		{
			return true;
		}
		// Write beside the target, then rename, so a failed run never leaves half a file.
		const std::string Temporary = Path + ".tmp";
		{
			std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
			if (!Stream)
			{
				OutError = "cannot write '" + Temporary + "'";
				return false;
			}
			Stream << Content;
			// Closing flushes the buffered bytes, so a late write error such as a full disk shows
			// in the stream state before the rename replaces the old file.
			Stream.close();
			if (!Stream)
			{
				OutError = "cannot write '" + Temporary + "'";
				return false;
			}
		}
		std::error_code Error;
		std::filesystem::rename(Temporary, Path, Error);
		if (Error)
		{
			// The message no longer needs Error, so it is reused here and the result of the
			// clean-up is ignored.
			std::filesystem::remove(Temporary, Error);
			OutError = "cannot replace '" + Path + "'";
			return false;
		}
		return true;
	}

	int RunHeaderTool(const FHeaderToolOptions& Options, FDiagnostics& Diagnostics)
	{
		namespace fs = std::filesystem;
		std::error_code Error;
		// Both paths are made absolute and canonical so that links, "." and ".." cannot spoil the
		// purely textual lexically_relative below.
		const fs::path ModuleDir = fs::weakly_canonical(fs::absolute(Options.ModuleDir), Error);
		const fs::path Header = fs::weakly_canonical(fs::absolute(Options.HeaderPath), Error);
		const fs::path Relative = Header.lexically_relative(ModuleDir);
		const std::string RelativeText = Relative.generic_string();
		// With module folder /M, /M/Public/A.h gives "Public/A.h" and passes, while /N/A.h gives
		// "../N/A.h" and is refused. The result is empty when no relative path exists, as between
		// two drives.
		if (Relative.empty() || RelativeText.compare(0, 2, "..") == 0)
		{
			Diagnostics.AddError(Options.HeaderPath, 0, "the header is not inside the module folder given with --module-dir");
			return 1;
		}

		std::string Text;
		if (!ReadFile(Options.HeaderPath, Text))
		{
			Diagnostics.AddError(Options.HeaderPath, 0, "cannot read the header");
			return 1;
		}
		FHeaderLocation Location;
		Location.ModuleName = Options.ModuleName;
		Location.ModuleRelativePath = RelativeText;
		Location.ApiMacro = Options.ApiMacro;
		Location.DiagnosticPath = Options.HeaderPath;
		FHeaderModel Model;
		if (!ProcessHeaderText(Text, Location, Model, Diagnostics))
		{
			return 1;
		}

		// Reached after a successful parse, so a header with errors leaves earlier generated files
		// untouched.
		const FGeneratedFiles Files = EmitGeneratedFiles(Model);
		fs::create_directories(Options.OutDir, Error);
		if (Error)
		{
			Diagnostics.AddError(Options.OutDir, 0, "cannot create the output folder");
			return 1;
		}
		const fs::path OutDir(Options.OutDir);
		std::string WriteError;
		// The chain stops at the first failure, so WriteError describes that file, and files
		// written before it stay in place. The JSON is built only if a dump path was given.
		const bool bWritten = WriteFileIfChanged((OutDir / (Model.BaseName + ".generated.h")).string(), Files.Header, WriteError)
			&& WriteFileIfChanged((OutDir / (Model.BaseName + ".gen.cpp")).string(), Files.Source, WriteError)
			&& (Options.DumpJsonPath.empty() || WriteFileIfChanged(Options.DumpJsonPath, DumpModelAsJson(Model), WriteError));
		if (!bWritten)
		{
			Diagnostics.AddError(Options.HeaderPath, 0, WriteError);
			return 1;
		}
		return 0;
	}
} // namespace HeaderTool
