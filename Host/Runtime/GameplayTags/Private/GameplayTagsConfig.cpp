/*
 * Turns ini text into tag rows. A file is loaded whole, split into lines and walked from top to
 * bottom, with one flag telling whether the current line belongs to the wanted section. Each list
 * line goes through the row parser, and its operator then decides whether the row is added or
 * takes earlier ones away, so the order of lines decides the result. The cursor helpers take a
 * position in null-terminated text and return the position after what they consumed. The directory
 * search stands apart and supplies only paths.
 */
#include "GameplayTagsConfig.h"

#include "GameplayTagContainer.h"
#include "GameplayTagNames.h"
#include "Misc/Char.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace GameplayTagsConfig
{
	const TCHAR* const SettingsSection = TEXT("/Script/GameplayTags.GameplayTagsSettings");
	const TCHAR* const TagListSection = TEXT("/Script/GameplayTags.GameplayTagsList");

	namespace
	{
		const TCHAR* SkipSpaces(const TCHAR* Cursor)
		{
			while (*Cursor == TEXT(' ') || *Cursor == TEXT('\t'))
			{
				++Cursor;
			}
			return Cursor;
		}

		bool IsIdentifierChar(TCHAR Char)
		{
			return FChar::IsAlnum(Char) || Char == TEXT('_');
		}

		// An unquoted value: everything up to the next ',' or ')', without surrounding spaces.
		const TCHAR* ReadBare(const TCHAR* Cursor, FString& OutValue)
		{
			const TCHAR* Start = Cursor;
			// The delimiter is left for the caller, which uses it to tell another field from the
			// end of the row. A value that contains ',' or ')' therefore has to be quoted.
			while (*Cursor && *Cursor != TEXT(',') && *Cursor != TEXT(')'))
			{
				++Cursor;
			}
			OutValue = FString(int32(Cursor - Start), Start).TrimStartAndEnd();
			return Cursor;
		}

		// Compares whole words, ignoring case. On any other text OutValue keeps its value, so a
		// bad line in a config file leaves the earlier setting in force.
		bool ParseBool(const FString& Text, bool& OutValue)
		{
			const TCHAR* const TrueWords[] = {TEXT("True"), TEXT("Yes"), TEXT("On"), TEXT("1")};
			const TCHAR* const FalseWords[] = {TEXT("False"), TEXT("No"), TEXT("Off"), TEXT("0")};
			for (const TCHAR* Word : TrueWords)
			{
				if (Text.Equals(Word, ESearchCase::IgnoreCase))
				{
					OutValue = true;
					return true;
				}
			}
			for (const TCHAR* Word : FalseWords)
			{
				if (Text.Equals(Word, ESearchCase::IgnoreCase))
				{
					OutValue = false;
					return true;
				}
			}
			return false;
		}

		// The file's lines without their line ends, so that index + 1 is the line number.
		TArray<FString> SplitLines(const FString& Text)
		{
			TArray<FString> Lines;
			const TCHAR* Start = *Text;
			for (const TCHAR* Cursor = Start;; ++Cursor)
			{
				if (*Cursor == TEXT('\n') || *Cursor == 0)
				{
					int32 Length = int32(Cursor - Start);
					// Drops the '\r' of a Windows line end.
					if (Length > 0 && Start[Length - 1] == TEXT('\r'))
					{
						--Length;
					}
					// A line end at the very end of the text does not start another line: "a\n"
					// gives one line, while the blank line in "a\n\nb" is kept, so that later line
					// numbers stay right.
					if (*Cursor || Length > 0)
					{
						Lines.Add(FString(Length, Start));
					}
					if (*Cursor == 0)
					{
						break;
					}
					Start = Cursor + 1;
				}
			}
			return Lines;
		}
	} // namespace

	// Fields are stored as they are read, so OutRow may be partly filled when this fails; pass a
	// fresh row and drop it on false. When a field is repeated, the last one wins.
	bool ParseTagListRow(const FString& Value, FTagListRow& OutRow, FString& OutError)
	{
		const TCHAR* Cursor = SkipSpaces(*Value);
		if (*Cursor != TEXT('('))
		{
			OutError = TEXT("expected '(' to open the row");
			return false;
		}
		Cursor = SkipSpaces(Cursor + 1);
		bool bHasTag = false;
		// On each pass the cursor stands at a field name or at the closing ')'. A comma before ')'
		// is therefore accepted, and "()" skips the loop and fails at the Tag check below.
		while (*Cursor != TEXT(')'))
		{
			const TCHAR* NameStart = Cursor;
			while (IsIdentifierChar(*Cursor))
			{
				++Cursor;
			}
			if (Cursor == NameStart)
			{
				OutError = *Cursor ? TEXT("expected a field name") : TEXT("missing ')' to close the row");
				return false;
			}
			const FString FieldName(int32(Cursor - NameStart), NameStart);
			Cursor = SkipSpaces(Cursor);
			if (*Cursor != TEXT('='))
			{
				OutError = FString::Printf(TEXT("expected '=' after %s"), *FieldName);
				return false;
			}
			Cursor = SkipSpaces(Cursor + 1);
			FString FieldValue;
			if (*Cursor == TEXT('"'))
			{
				Cursor = GameplayTagNames::ReadQuotedText(Cursor + 1, FieldValue);
				// This check has to come before the SkipSpaces call below, which reads through the
				// cursor.
				if (!Cursor)
				{
					OutError = FString::Printf(TEXT("missing '\"' to close the value of %s"), *FieldName);
					return false;
				}
			}
			else
			{
				Cursor = ReadBare(Cursor, FieldValue);
			}
			// Fields the host does not know are read and ignored.
			if (FieldName.Equals(TEXT("Tag"), ESearchCase::IgnoreCase))
			{
				OutRow.Tag = FieldValue;
				bHasTag = true;
			}
			else if (FieldName.Equals(TEXT("DevComment"), ESearchCase::IgnoreCase))
			{
				OutRow.DevComment = FieldValue;
			}
			Cursor = SkipSpaces(Cursor);
			if (*Cursor == TEXT(','))
			{
				Cursor = SkipSpaces(Cursor + 1);
			}
			else if (*Cursor != TEXT(')'))
			{
				OutError = *Cursor ? TEXT("expected ',' or ')' after a field") : TEXT("missing ')' to close the row");
				return false;
			}
		}
		Cursor = SkipSpaces(Cursor + 1);
		if (*Cursor)
		{
			OutError = FString::Printf(TEXT("unexpected text after the row: %s"), Cursor);
			return false;
		}
		if (!bHasTag)
		{
			OutError = TEXT("the row has no Tag");
			return false;
		}
		return true;
	}

	// True means that the file was read, even if the section or its rows are absent. OutFile is
	// not cleared first: rows are added to those it already holds.
	bool ReadTagListFile(const FString& Filename, const TCHAR* Section, FTagListFile& OutFile)
	{
		FString Text;
		if (!FPaths::FileExists(Filename) || !FFileHelper::LoadFileToString(Text, *Filename))
		{
			return false;
		}
		const TArray<FString> Lines = SplitLines(Text);
		bool bIsInSection = false;
		for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
		{
			const FString Line = Lines[LineIndex].TrimStartAndEnd();
			// Trimming lets an indented comment or header be recognised by its first character.
			// The empty test has to come first, because the others read Line[0].
			if (Line.IsEmpty() || Line[0] == TEXT(';') || Line[0] == TEXT('#'))
			{
				continue;
			}
			const FString Where = FString::Printf(TEXT("%s:%d"), *Filename, LineIndex + 1);
			if (Line[0] == TEXT('['))
			{
				if (!Line.EndsWith(TEXT("]")))
				{
					UE_LOG(LogGameplayTags, Warning, TEXT("%s: malformed section header '%s', expected [Section]; lines up to the next section are ignored"),
						*Where, *Line);
					bIsInSection = false;
					continue;
				}
				// The line starts with '[' and ends with ']', so it has at least two characters
				// and the length passed to Mid is not negative. A section that appears twice is
				// read both times.
				bIsInSection = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd().Equals(Section, ESearchCase::IgnoreCase);
				continue;
			}
			if (!bIsInSection)
			{
				continue;
			}
			int32 EqualsIndex = INDEX_NONE;
			// Splits at the first '=', so those inside the row stay in the value:
			// +GameplayTagList=(Tag="A") gives the key "+GameplayTagList" and the value (Tag="A").
			if (!Line.FindChar(TEXT('='), EqualsIndex))
			{
				UE_LOG(LogGameplayTags, Warning, TEXT("%s: malformed line '%s', expected Key=Value"), *Where, *Line);
				continue;
			}
			FString Key = Line.Left(EqualsIndex).TrimEnd();
			const FString Value = Line.Mid(EqualsIndex + 1).TrimStart();
			TCHAR Operator = 0;
			// A line such as "=x" has an empty key, so that is tested before Key[0] is read. The
			// operator is cut off so that the comparisons below see the bare key.
			if (!Key.IsEmpty() && FCString::Strchr(TEXT("+-.!"), Key[0]))
			{
				Operator = Key[0];
				Key.RightChopInline(1);
			}
			if (Key.Equals(TEXT("ImportTagsFromConfig"), ESearchCase::IgnoreCase))
			{
				if (!ParseBool(Value, OutFile.bImportTagsFromConfig))
				{
					UE_LOG(LogGameplayTags, Warning, TEXT("%s: ImportTagsFromConfig must be True or False, not '%s'"), *Where,
						*Value);
				}
				continue;
			}
			if (!Key.Equals(TEXT("GameplayTagList"), ESearchCase::IgnoreCase))
			{
				continue;
			}
			// Handled before the row is parsed, because clearing the list does not depend on the
			// value.
			if (Operator == TEXT('!'))
			{
				OutFile.Rows.Reset();
				continue;
			}
			FTagListRow Row;
			FString Error;
			if (!ParseTagListRow(Value, Row, Error))
			{
				UE_LOG(LogGameplayTags, Warning, TEXT("%s: malformed GameplayTagList entry '%s': %s"), *Where, *Value, *Error);
				continue;
			}
			if (Operator == TEXT('-'))
			{
				// Only the tag is compared, so the DevComment of a '-' line does not matter. A
				// later '+' line can add the tag again.
				OutFile.Rows.RemoveAll(
					[&Row](const FTagListRow& Other) { return Other.Tag.Equals(Row.Tag, ESearchCase::IgnoreCase); });
				continue;
			}
			// Duplicates are not looked for: a tag listed twice gives two rows, each with its own
			// position.
			Row.Where = Where;
			OutFile.Rows.Add(MoveTemp(Row));
		}
		return true;
	}

	TArray<FString> FindTagListFiles(const FString& Directory)
	{
		std::vector<std::string> Names;
		std::error_code Error;
		// The overloads that take an error code report failure through it instead of throwing. A
		// missing folder gives no names, and a failed step ends the walk with the names found so
		// far.
		for (std::filesystem::directory_iterator It(std::filesystem::path(*Directory), Error), End; !Error && It != End;
			 It.increment(Error))
		{
			if (!It->is_regular_file(Error))
			{
				continue;
			}
			const std::string Name = It->path().filename().string();
			const FString NameText(Name.c_str());
			if (NameText.EndsWith(TEXT(".ini"), ESearchCase::IgnoreCase))
			{
				Names.push_back(Name);
			}
		}
		// The directory iterator promises no order, so sorting keeps the result the same from run
		// to run. The comparison is case-sensitive: "B.ini" comes before "a.ini".
		std::sort(Names.begin(), Names.end());
		TArray<FString> Files;
		for (const std::string& Name : Names)
		{
			Files.Add(FPaths::Combine(Directory, Name.c_str()));
		}
		return Files;
	}
} // namespace GameplayTagsConfig
