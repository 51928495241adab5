// Runs each test in a fresh folder of its own, made the working directory for the test (commands
// take level paths relative to it, and the demo saves below it), removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

class FInTemporaryFolder : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
		Folder = std::filesystem::temp_directory_path()
			/ ("VaroEditorTests_" + std::string(Info->test_suite_name()) + "_" + Info->name() + "_" + std::to_string(::getpid()));
		std::filesystem::remove_all(Folder);
		std::filesystem::create_directories(Folder);
		PreviousFolder = std::filesystem::current_path();
		std::filesystem::current_path(Folder);
	}

	void TearDown() override
	{
		std::filesystem::current_path(PreviousFolder);
		std::filesystem::remove_all(Folder);
	}

	static std::string ReadBytes(const std::string& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	static void WriteBytes(const std::string& Path, const std::string& Bytes)
	{
		std::ofstream(Path, std::ios::binary) << Bytes;
	}

	std::filesystem::path Folder;
	std::filesystem::path PreviousFolder;
};
