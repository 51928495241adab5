/*
 * Picks the folder that counts as a level's project, then points the engine's project directory
 * and gameplay tags at it. The project directory is process-wide, so the latest successful call
 * decides it, and the call belongs before anything that relies on the tags.
 */
#include "Levels/ProjectFolder.h"

#include "TextConversion.h"

#include "GameplayTagsManager.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <system_error>

namespace
{
	bool HoldsProjectFile(const std::filesystem::path& Folder)
	{
		std::error_code Error;
		// With the error_code overloads, a folder that cannot be listed ends the loop instead of
		// throwing; it counts as holding no project and the search goes on above it.
		for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error))
		{
			if (It->path().extension() == ".uproject")
			{
				return true;
			}
		}
		return false;
	}
} // namespace

std::string FindProjectFolder(const std::string& LevelPath, const std::string* ProjectOption)
{
	if (ProjectOption)
	{
		return *ProjectOption;
	}
	std::error_code Error;
	// Made absolute first: a bare file name has an empty parent path, which would leave no folders
	// to climb.
	std::filesystem::path Folder = std::filesystem::absolute(LevelPath, Error).parent_path();
	while (!Error && !Folder.empty())
	{
		if (HoldsProjectFile(Folder))
		{
			return Folder.string();
		}
		const std::filesystem::path Parent = Folder.parent_path();
		// The root is its own parent, so without this stop the climb would never end.
		if (Parent == Folder)
		{
			break;
		}
		Folder = Parent;
	}
	return std::filesystem::current_path(Error).string();
}

bool UseProjectFolder(FCommandContext& Context, const char* CommandName, const std::string& LevelPath, const std::string* ProjectOption)
{
	std::string Folder = FindProjectFolder(LevelPath, ProjectOption);
	std::error_code Error;
	if (ProjectOption && !std::filesystem::is_directory(Folder, Error))
	{
		ReportError(Context, CommandName, "--project " + Folder + " is not a folder", Exit_Usage);
		return false;
	}
	if (!Folder.empty() && Folder.back() != '/')
	{
		Folder += '/';
	}
	const FString ProjectDir = ToFString(Folder);
	FPaths::SetProjectDir(ProjectDir);
	UGameplayTagsManager::Get().LoadTagsFromProjectConfig(ProjectDir);
	return true;
}
