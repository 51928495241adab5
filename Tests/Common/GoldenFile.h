// A text against its golden file. With VARO_UPDATE_GOLDEN=1 in the environment the golden file is
// written instead (then review the difference before committing it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace VaroTest
{
	inline bool IsUpdatingGoldenFiles()
	{
		const char* Update = std::getenv("VARO_UPDATE_GOLDEN");
		return Update != nullptr && std::string(Update) == "1";
	}

	// "line N: golden has '...', now '...'" for the first line that differs.
	inline std::string FirstDifference(const std::string& Expected, const std::string& Actual)
	{
		std::istringstream ExpectedLines(Expected);
		std::istringstream ActualLines(Actual);
		std::string ExpectedLine;
		std::string ActualLine;
		for (int Line = 1;; ++Line)
		{
			const bool bHasExpected = static_cast<bool>(std::getline(ExpectedLines, ExpectedLine));
			const bool bHasActual = static_cast<bool>(std::getline(ActualLines, ActualLine));
			if (!bHasExpected && !bHasActual)
			{
				return "no difference in the lines (line ends or the last line's end differ)";
			}
			if (!bHasExpected || !bHasActual || ExpectedLine != ActualLine)
			{
				return "line " + std::to_string(Line) + ": golden has '" + (bHasExpected ? ExpectedLine : "<end>") + "', now '"
					+ (bHasActual ? ActualLine : "<end>") + "'";
			}
		}
	}

	// Actual against the file at GoldenPath (bytes as they are; in update mode the file is written,
	// its folder made if need be). Regenerate names the tests to run to write the golden files
	// again, for the message.
	inline void ExpectMatchesGoldenFile(const std::string& Actual, const std::string& GoldenPath, const std::string& Regenerate)
	{
		if (IsUpdatingGoldenFiles())
		{
			const std::filesystem::path Folder = std::filesystem::path(GoldenPath).parent_path();
			std::error_code Error;
			if (!Folder.empty())
			{
				std::filesystem::create_directories(Folder, Error);
			}
			std::ofstream Stream(GoldenPath, std::ios::binary | std::ios::trunc);
			Stream << Actual;
			EXPECT_TRUE(static_cast<bool>(Stream)) << "cannot write " << GoldenPath;
			return;
		}
		std::ifstream Stream(GoldenPath, std::ios::binary);
		if (!Stream)
		{
			ADD_FAILURE() << GoldenPath << " is missing. Create it with: VARO_UPDATE_GOLDEN=1 ctest -R " << Regenerate;
			return;
		}
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		const std::string Golden = Buffer.str();
		EXPECT_TRUE(Golden == Actual) << GoldenPath << " differs (" << FirstDifference(Golden, Actual)
									  << ").\nIf the change is intended, regenerate the golden files with: VARO_UPDATE_GOLDEN=1 ctest -R "
									  << Regenerate << "\nand review the difference before committing it.";
	}
} // namespace VaroTest
