// Reading the tag lists of the project's config files.
//
// A tag list is a section of an ini file whose GameplayTagList lines each hold one row:
//   [/Script/GameplayTags.GameplayTagsSettings]
//   ImportTagsFromConfig=True
//   +GameplayTagList=(Tag="Spawn.Type.Square",DevComment="")
// The config array operators work as in the engine's config files: '+', '.' and no operator add a
// row, '-' removes the rows of that tag read so far, '!' removes every row read so far. Other keys
// and sections are ignored; ';' and '#' start a comment line. A line that cannot be read is
// skipped with a warning "<file>:<line>: ..." in LogGameplayTags.
#pragma once

#include "CoreMinimal.h"

namespace GameplayTagsConfig
{
	/** The sections the engine's settings classes read. */
	extern const TCHAR* const SettingsSection; // in DefaultGameplayTags.ini
	extern const TCHAR* const TagListSection;  // in Tags/*.ini

	struct FTagListRow
	{
		FString Tag;
		FString DevComment;
		FString Where; // "<file>:<line>", for messages about the row
	};

	struct FTagListFile
	{
		TArray<FTagListRow> Rows;
		/** The ImportTagsFromConfig key of the section (true when the file does not say). */
		bool bImportTagsFromConfig = true;
	};

	/** Reads the rows of Section in Filename. False, quietly, when the file cannot be read. */
	bool ReadTagListFile(const FString& Filename, const TCHAR* Section, FTagListFile& OutFile);

	/** Reads one row value, "(Tag="A.B",DevComment="...")"; false with OutError saying why. */
	bool ParseTagListRow(const FString& Value, FTagListRow& OutRow, FString& OutError);

	/** The .ini files directly in Directory, in file-name order (empty when there is no such folder). */
	TArray<FString> FindTagListFiles(const FString& Directory);
} // namespace GameplayTagsConfig
