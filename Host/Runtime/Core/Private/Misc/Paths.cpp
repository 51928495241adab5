/*
 * Splits, joins and normalizes paths as text, answers a few file system queries, and holds the
 * project's location. Most text operations rest on FindFilenameStart and FindExtensionDot, which
 * decide where the last name and its extension begin. The project folder and file path are shared
 * by the whole process and guarded by one mutex; until a folder is set, ProjectDir answers with
 * the current directory.
 */
#include "Misc/Paths.h"

#include "Math/UnrealMathUtility.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace
{
	struct FProjectLocation
	{
		std::mutex Mutex;
		FString ProjectDir;
		FString ProjectFilePath;
	};

	FProjectLocation& GetProjectLocation()
	{
		// Not deleted, so the location can still be read while static objects are being destroyed.
		static FProjectLocation* Location = new FProjectLocation();
		return *Location;
	}

	FString WithTrailingSlash(FString Path)
	{
		FPaths::NormalizeFilename(Path);
		// An empty path stays empty; adding a slash would turn it into the root folder.
		if (!Path.IsEmpty() && !Path.EndsWith(TEXT("/")))
		{
			Path.AppendChar('/');
		}
		return Path;
	}

	int32 FindFilenameStart(const FString& InPath)
	{
		int32 SlashIndex = INDEX_NONE;
		int32 BackslashIndex = INDEX_NONE;
		InPath.FindLastChar('/', SlashIndex);
		InPath.FindLastChar('\\', BackslashIndex);
		// INDEX_NONE is -1, so a path without separators gives 0, the whole path. For "a/b.txt"
		// the slash is at 1 and the name starts at 2.
		return FMath::Max(SlashIndex, BackslashIndex) + 1;
	}

	int32 FindExtensionDot(const FString& InPath)
	{
		const int32 FilenameStart = FindFilenameStart(InPath);
		int32 DotIndex = INDEX_NONE;
		// A dot in a folder name does not count: in "v1.2/readme" the last dot is at 2, but the
		// name starts at 5.
		if (InPath.FindLastChar('.', DotIndex) && DotIndex >= FilenameStart)
		{
			return DotIndex;
		}
		return INDEX_NONE;
	}

	std::filesystem::path ToPath(const FString& InPath)
	{
		return std::filesystem::u8path(*InPath);
	}
} // namespace

FString FPaths::ProjectDir()
{
	FProjectLocation& Location = GetProjectLocation();
	std::lock_guard<std::mutex> Lock(Location.Mutex);
	if (!Location.ProjectDir.IsEmpty())
	{
		return Location.ProjectDir;
	}
	std::error_code Error;
	// Asked anew on each call, so the answer follows a change of the current directory until a
	// project folder is set.
	const std::filesystem::path Current = std::filesystem::current_path(Error);
	return Error ? FString(TEXT("./")) : WithTrailingSlash(FString(Current.u8string().c_str()));
}

const FString& FPaths::GetProjectFilePath()
{
	FProjectLocation& Location = GetProjectLocation();
	std::lock_guard<std::mutex> Lock(Location.Mutex);
	return Location.ProjectFilePath;
}

bool FPaths::IsProjectFilePathSet()
{
	return !GetProjectFilePath().IsEmpty();
}

void FPaths::SetProjectDir(const FString& NewProjectDir)
{
	FProjectLocation& Location = GetProjectLocation();
	std::lock_guard<std::mutex> Lock(Location.Mutex);
	Location.ProjectDir = WithTrailingSlash(NewProjectDir);
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	FString FilePath = NewGameProjectFilePath;
	NormalizeFilename(FilePath);
	FString Folder = GetPath(FilePath);
	FProjectLocation& Location = GetProjectLocation();
	std::lock_guard<std::mutex> Lock(Location.Mutex);
	Location.ProjectFilePath = FilePath;
	// Replaces a folder set earlier through SetProjectDir. A bare file name has no folder, so the
	// stored one is cleared and ProjectDir falls back to the current directory.
	Location.ProjectDir = Folder.IsEmpty() ? FString() : WithTrailingSlash(Folder);
}

FString FPaths::CombineParts(const TCHAR* const* Parts, int32 NumParts)
{
	FString Result;
	for (int32 Index = 0; Index < NumParts; ++Index)
	{
		// Null and empty parts are skipped, so they add no separator.
		if (Parts[Index] && *Parts[Index])
		{
			Result /= Parts[Index];
		}
	}
	return Result;
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const int32 DotIndex = FindExtensionDot(InPath);
	if (DotIndex == INDEX_NONE)
	{
		return FString();
	}
	return InPath.Mid(bIncludeDot ? DotIndex : DotIndex + 1);
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	return InPath.Mid(FindFilenameStart(InPath));
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	// With bRemovePath false the folders stay: "a/b.txt" gives "a/b" instead of "b".
	const FString Start = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 DotIndex = FindExtensionDot(Start);
	return DotIndex == INDEX_NONE ? Start : Start.Left(DotIndex);
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 FilenameStart = FindFilenameStart(InPath);
	return FilenameStart > 0 ? InPath.Left(FilenameStart - 1) : FString();
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	// Without this, "a/b/" would give an empty leaf, as nothing follows the last slash; now it
	// gives "b".
	NormalizeDirectoryName(Path);
	return GetCleanFilename(Path);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 DotIndex = FindExtensionDot(InPath);
	// A path without an extension is returned unchanged; SetExtension would add one.
	if (DotIndex == INDEX_NONE)
	{
		return InPath;
	}
	return SetExtension(InPath, InNewExtension);
}

FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 DotIndex = FindExtensionDot(InPath);
	FString Result = DotIndex == INDEX_NONE ? InPath : InPath.Left(DotIndex);
	// An empty new extension removes the old one together with its dot. Otherwise "txt" and ".txt"
	// give the same result.
	if (!InNewExtension.IsEmpty())
	{
		if (!InNewExtension.StartsWith(TEXT(".")))
		{
			Result.AppendChar('.');
		}
		Result += InNewExtension;
	}
	return Result;
}

bool FPaths::FileExists(const FString& InPath)
{
	// With an error code passed in, a missing or unreadable path gives false instead of throwing
	// an exception.
	std::error_code Error;
	return std::filesystem::is_regular_file(ToPath(InPath), Error);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	std::error_code Error;
	return std::filesystem::is_directory(ToPath(InPath), Error);
}

bool FPaths::IsRelative(const FString& InPath)
{
	return !InPath.StartsWith(TEXT("/")) && !InPath.StartsWith(TEXT("\\"));
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceCharInline('\\', '/', ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	// The length test keeps a lone "/", which would otherwise become an empty path.
	while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")))
	{
		InPath.LeftChopInline(1, false);
	}
}

// Resolves "." and ".." by text alone, without looking at the disk or following links:
// "/a/./b/../c" becomes "/a/c". Returns false when a ".." has no folder left to cancel; InPath
// then has its slashes normalized but is not collapsed.
bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	NormalizeFilename(InPath);
	const bool bAbsolute = InPath.StartsWith(TEXT("/"));
	const bool bTrailingSlash = InPath.Len() > 1 && InPath.EndsWith(TEXT("/"));
	TArray<FString> Pieces;
	// Empty pieces are dropped, so "a//b" collapses to "a/b".
	InPath.ParseIntoArray(Pieces, TEXT("/"), true);
	TArray<FString> Kept;
	for (const FString& Piece : Pieces)
	{
		if (Piece.Equals(TEXT(".")))
		{
			continue;
		}
		if (Piece.Equals(TEXT("..")))
		{
			if (Kept.Num() == 0 || Kept.Last().Equals(TEXT("..")))
			{
				return false;
			}
			Kept.Pop();
			continue;
		}
		Kept.Add(Piece);
	}
	FString Result = bAbsolute ? FString(TEXT("/")) : FString();
	Result += FString::Join(Kept, TEXT("/"));
	// If no piece is left, nothing is added: "/a/../" becomes "/", not "//".
	if (bTrailingSlash && !Kept.IsEmpty())
	{
		Result.AppendChar('/');
	}
	InPath = MoveTemp(Result);
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	FString Base;
	std::error_code Error;
	const std::filesystem::path Current = std::filesystem::current_path(Error);
	if (!Error)
	{
		Base = FString(Current.u8string().c_str());
	}
	// If the current directory cannot be read, Base is empty and a relative InPath stays relative.
	return ConvertRelativePathToFull(Base, InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Full = IsRelative(InPath) ? Combine(BasePath, InPath) : InPath;
	NormalizeFilename(Full);
	FString Collapsed = Full;
	// A path that climbs above its start cannot be collapsed and is returned with its ".." pieces
	// in place.
	return CollapseRelativeDirectories(Collapsed) ? Collapsed : Full;
}
