// A folder of its own for a test: made fresh under the system's temporary folder, removed with all
// it holds when the value goes. FInTemporaryFolder runs each test of a fixture in one, made the
// working directory for the test (commands take paths relative to it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

namespace VaroTest
{
	class FTemporaryFolder
	{
	public:
		// Prefix starts the folder's name, so a folder left by a killed run tells whose it was.
		explicit FTemporaryFolder(const std::string& Prefix)
		{
			std::string Pattern = (std::filesystem::temp_directory_path() / (Prefix + "-XXXXXX")).string();
			if (::mkdtemp(Pattern.data()) == nullptr)
			{
				ADD_FAILURE() << "cannot make a temporary folder from " << Pattern;
				return;
			}
			Path = Pattern;
		}
		~FTemporaryFolder()
		{
			std::error_code Error;
			if (!Path.empty())
			{
				std::filesystem::remove_all(Path, Error);
			}
		}
		FTemporaryFolder(const FTemporaryFolder&) = delete;
		FTemporaryFolder& operator=(const FTemporaryFolder&) = delete;

		const std::filesystem::path& Get() const { return Path; }
		std::filesystem::path operator/(const std::string& Name) const { return Path / Name; }

		// How many entries the folder holds (a save that leaves a temporary file behind shows here).
		int CountEntries() const
		{
			return int(std::distance(std::filesystem::directory_iterator(Path), std::filesystem::directory_iterator()));
		}

	private:
		std::filesystem::path Path;
	};

	inline std::string ReadBytes(const std::filesystem::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	inline bool WriteBytes(const std::filesystem::path& Path, const std::string& Bytes)
	{
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		Stream << Bytes;
		return static_cast<bool>(Stream);
	}
} // namespace VaroTest

class FInTemporaryFolder : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Temporary = std::make_unique<VaroTest::FTemporaryFolder>("VaroTest");
		Folder = Temporary->Get();
		PreviousFolder = std::filesystem::current_path();
		std::filesystem::current_path(Folder);
	}

	void TearDown() override
	{
		std::filesystem::current_path(PreviousFolder);
		Temporary.reset();
	}

	static std::string ReadBytes(const std::string& Path) { return VaroTest::ReadBytes(Path); }
	static void WriteBytes(const std::string& Path, const std::string& Bytes) { VaroTest::WriteBytes(Path, Bytes); }

	std::unique_ptr<VaroTest::FTemporaryFolder> Temporary;
	std::filesystem::path Folder;
	std::filesystem::path PreviousFolder;
};
