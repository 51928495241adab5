// The lexical layer of property text (ExportTextItem / ImportText): whitespace, tokens, quoted
// strings, numbers, nesting limits and the wording of error messages.
//
// Every reader takes a pointer into NUL-terminated text, looks at one character at a time and
// stops at the terminating NUL, so no input makes it read past the end. Readers return the
// position after what they consumed, or null when the text is malformed (they never report; the
// property code words the message, as it knows what it was reading).
#pragma once

#include "CoreMinimal.h"

class FOutputDevice;
class FProperty;
class UScriptStruct;

namespace PropertyTextSyntax
{
	// Struct and array values may nest this deep (import and export); deeper text is an error.
	constexpr int32 MaxNestingDepth = 64;

	// Counts the struct and array values being read (or written) on this thread.
	class FNestingScope
	{
	public:
		enum class EDirection : uint8
		{
			Import,
			Export,
		};

		explicit FNestingScope(EDirection Direction);
		~FNestingScope();
		FNestingScope(const FNestingScope&) = delete;
		FNestingScope& operator=(const FNestingScope&) = delete;

		bool IsTooDeep() const { return Depth > MaxNestingDepth; }
		// True for the first container value of a nesting: its import works on a copy and writes
		// the destination only when all of it parsed.
		bool IsOutermost() const { return Depth == 1; }

	private:
		int32& Counter;
		int32 Depth;
	};

	// Where in a value the import is, for messages: "Pairs[2].A" names member A of element 2 of
	// the property Pairs. Kept per thread while an import runs.
	class FImportPath
	{
	public:
		// The property whose value is being imported; only the first (outermost) one is kept.
		class FRootScope
		{
		public:
			explicit FRootScope(const FProperty* Property);
			~FRootScope();
			FRootScope(const FRootScope&) = delete;
			FRootScope& operator=(const FRootScope&) = delete;

		private:
			bool bIsRoot;
		};

		// A struct member (with its C-array index, or INDEX_NONE) or, with a null member, an
		// array element.
		class FSegmentScope
		{
		public:
			FSegmentScope(const FProperty* Member, int32 Index);
			~FSegmentScope();
			FSegmentScope(const FSegmentScope&) = delete;
			FSegmentScope& operator=(const FSegmentScope&) = delete;
		};

		// The current path, or the reporter's name when no import is running.
		static FString Describe(const FProperty* Reporter);
	};

	// ---- characters ----
	inline bool IsIdentifierChar(TCHAR Char)
	{
		return FChar::IsAlnum(Char) || Char == TEXT('_');
	}
	// Characters that end a bare token: whitespace and , ( ) = " ' (and the terminating NUL).
	// Inline: token readers ask it of every character.
	inline bool IsBareTokenChar(TCHAR Char)
	{
		switch (Char)
		{
		case TEXT('\0'):
		case TEXT(','):
		case TEXT('('):
		case TEXT(')'):
		case TEXT('='):
		case TEXT('"'):
		case TEXT('\''):
			return false;
		default:
			return !FChar::IsWhitespace(Char);
		}
	}

	inline const TCHAR* SkipWhitespace(const TCHAR* Text)
	{
		while (FChar::IsWhitespace(*Text))
		{
			++Text;
		}
		return Text;
	}

	// ---- tokens ----
	// A run of bare-token characters (may be empty: then Text itself is returned).
	const TCHAR* ReadBareToken(const TCHAR* Text, FString& OutToken);
	// A run of identifier characters, and "::" between them when bAllowScope ("EEnum::E_X").
	const TCHAR* ReadIdentifier(const TCHAR* Text, FString& OutIdentifier, bool bAllowScope = false);
	// True when Text starts with Keyword (case-sensitive) followed by optional whitespace and '(';
	// OutAfterParen is then the position after the '('.
	bool StartsWithCall(const TCHAR* Text, const TCHAR* Keyword, const TCHAR*& OutAfterParen);

	// Skips one value of unknown type: up to the ',' or ')' that ends it, over balanced
	// parentheses, quoted strings and 'single-quoted' object paths. Null when the text ends inside
	// a quote or a parenthesis.
	const TCHAR* SkipValue(const TCHAR* Text);

	// ---- quoted strings ----
	// Appends "Value" with \\ \" \n \r \t escaped.
	void AppendQuoted(FString& Out, const FString& Value);
	// Reads a quoted string; Text must point at the opening '"'. Decodes \n \r \t, and \x as x for
	// any other x. Null when the closing quote is missing.
	const TCHAR* ReadQuoted(const TCHAR* Text, FString& OutValue);

	// ---- numbers ----
	enum class ENumberStatus : uint8
	{
		Ok,
		NotANumber,
		OutOfRange,
	};

	// An integer, decimal or 0x hexadecimal, with an optional sign, followed by a character that
	// cannot continue a number (so "12abc" and "1.5" are not integers). OutEnd is past the digits.
	ENumberStatus ParseSignedInteger(const TCHAR* Text, int64 Min, int64 Max, int64& OutValue, const TCHAR*& OutEnd);
	ENumberStatus ParseUnsignedInteger(const TCHAR* Text, uint64 Max, uint64& OutValue, const TCHAR*& OutEnd);
	// A decimal number with optional fraction and exponent and an optional trailing f, or inf,
	// infinity or nan (any case, optional sign). Values beyond MaxMagnitude are out of range.
	ENumberStatus ParseFloatingPoint(const TCHAR* Text, double MaxMagnitude, double& OutValue, const TCHAR*& OutEnd);
	// printf "%f", with nan, inf and -inf spelled the same on every platform.
	void AppendFloatingPoint(FString& Out, double Value);

	// ---- messages ----
	// The text at Text for a message: 'abc' (cut after a few characters) or "end of text".
	FString DescribeText(const TCHAR* Text);
	// "<Path>: <Message>" as a warning on ErrorText (which may be null); the path is the import's
	// (FImportPath), else the property's name.
	void Report(FOutputDevice* ErrorText, const FProperty* Property, const FString& Message);
	// The name a struct goes by in messages ("TestPair").
	FString StructName(const UScriptStruct* Struct);
} // namespace PropertyTextSyntax
