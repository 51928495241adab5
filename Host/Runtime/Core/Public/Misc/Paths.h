// FPaths: path strings ('/' separated) and the project's folders.
//
// The host has no launcher to find the project, so a program tells FPaths where it is with
// SetProjectDir (or SetProjectFilePath, which also sets the folder); until then ProjectDir() is the
// current working directory. Folder results end with '/', as in the engine.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class CORE_API FPaths
{
public:
	// -----------------------------------------------------------------------------------------
	// Project folders
	// -----------------------------------------------------------------------------------------
	static FString ProjectDir();
	static FString ProjectConfigDir() { return ProjectDir() + TEXT("Config/"); }
	static FString ProjectContentDir() { return ProjectDir() + TEXT("Content/"); }
	static FString ProjectSavedDir() { return ProjectDir() + TEXT("Saved/"); }
	static FString ProjectLogDir() { return ProjectSavedDir() + TEXT("Logs/"); }
	static FString ProjectPluginsDir() { return ProjectDir() + TEXT("Plugins/"); }
	// The project's .uproject file, empty until set.
	static const FString& GetProjectFilePath();
	static bool IsProjectFilePathSet();

	// Host additions: where the project lives. SetProjectDir("") restores the default.
	static void SetProjectDir(const FString& NewProjectDir);
	static void SetProjectFilePath(const FString& NewGameProjectFilePath);

	// -----------------------------------------------------------------------------------------
	// Path strings
	// -----------------------------------------------------------------------------------------
	// Joins the parts with single '/' separators: Combine(TEXT("A/"), TEXT("B"), TEXT("c.txt")).
	template <typename... PathTypes>
	static FString Combine(PathTypes&&... InPaths)
	{
		const TCHAR* Parts[] = {GetPathPart(InPaths)...};
		return CombineParts(Parts, int32(sizeof...(InPaths)));
	}

	// "dir/name.ext" -> "ext" (".ext" with bIncludeDot); "" when the file name has no dot.
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	// "dir/name.ext" -> "name.ext".
	static FString GetCleanFilename(const FString& InPath);
	// "dir/name.ext" -> "name" ("dir/name" when !bRemovePath).
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	// "dir/sub/name.ext" -> "dir/sub"; "" without a folder.
	static FString GetPath(const FString& InPath);
	// "dir/sub/" or "dir/sub" -> "sub".
	static FString GetPathLeaf(const FString& InPath);
	static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	static FString SetExtension(const FString& InPath, const FString& InNewExtension);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);
	static bool IsRelative(const FString& InPath);

	// Backslashes become slashes.
	static void NormalizeFilename(FString& InPath);
	// Also drops a trailing slash.
	static void NormalizeDirectoryName(FString& InPath);
	// Removes "." and "dir/.." pieces; false when ".." would climb above the start.
	static bool CollapseRelativeDirectories(FString& InPath);
	// Absolute, normalised and collapsed.
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

private:
	static const TCHAR* GetPathPart(const TCHAR* Path) { return Path ? Path : TEXT(""); }
	static const TCHAR* GetPathPart(const FString& Path) { return *Path; }
	static FString CombineParts(const TCHAR* const* Parts, int32 NumParts);
};
