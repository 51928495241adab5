#include "PropertyTextSyntax.h"

#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace PropertyTextSyntax
{
	namespace
	{
		// Every value imported or exported asks these, several times for a struct: initial exec, a
		// plain thread-pointer access rather than a call per use.
		thread_local int32 ImportDepth __attribute__((tls_model("initial-exec"))) = 0;
		thread_local int32 ExportDepth __attribute__((tls_model("initial-exec"))) = 0;

		struct FPathSegment
		{
			const FProperty* Property; // null for an array element
			int32 Index;               // element or C-array index, INDEX_NONE for none
		};
		// The segments of the import running on this thread. Plain data, so that the thread's copy
		// needs no construction (and no check for it per use). Each nested value adds one segment and
		// values nest MaxNestingDepth deep at most; segments past the capacity are counted, not kept.
		struct FPathStack
		{
			static constexpr int32 Capacity = 2 * MaxNestingDepth + 8;
			FPathSegment Segments[Capacity];
			int32 Num; // zero in each thread's copy, as all thread storage starts

			void Push(const FProperty* Property, int32 Index)
			{
				if (Num < Capacity)
				{
					Segments[Num] = FPathSegment{Property, Index};
				}
				++Num;
			}
			void Pop() { --Num; }
			int32 NumKept() const { return Num < Capacity ? Num : Capacity; }
		};
		thread_local FPathStack ImportPath __attribute__((tls_model("initial-exec")));

		// Characters a message quotes from the text before it cuts.
		constexpr int32 DescribedLength = 24;

		bool CanContinueNumber(TCHAR Char)
		{
			return IsIdentifierChar(Char) || Char == TEXT('.');
		}

		// The keyword at Text, any case, not followed by an identifier character.
		bool StartsWithWord(const TCHAR* Text, const TCHAR* Word, const TCHAR*& OutEnd)
		{
			const TCHAR* Cursor = Text;
			for (; *Word; ++Word, ++Cursor)
			{
				if (FChar::ToLower(*Cursor) != *Word)
				{
					return false;
				}
			}
			if (IsIdentifierChar(*Cursor))
			{
				return false;
			}
			OutEnd = Cursor;
			return true;
		}

		// [+-] then 0x hex digits or decimal digits. The magnitude saturates (bOutOverflow) but every
		// digit is consumed.
		ENumberStatus ReadMagnitude(const TCHAR* Text, bool& bOutIsNegative, uint64& OutMagnitude, bool& bOutOverflow,
			const TCHAR*& OutEnd)
		{
			const TCHAR* Cursor = Text;
			bOutIsNegative = false;
			bOutOverflow = false;
			OutMagnitude = 0;
			if (*Cursor == TEXT('+') || *Cursor == TEXT('-'))
			{
				bOutIsNegative = *Cursor == TEXT('-');
				++Cursor;
			}
			uint64 Base = 10;
			if (Cursor[0] == TEXT('0') && (Cursor[1] == TEXT('x') || Cursor[1] == TEXT('X')) && FChar::IsHexDigit(Cursor[2]))
			{
				Base = 16;
				Cursor += 2;
			}
			else if (!FChar::IsDigit(*Cursor))
			{
				return ENumberStatus::NotANumber;
			}
			for (;; ++Cursor)
			{
				uint64 Digit = 0;
				if (FChar::IsDigit(*Cursor))
				{
					Digit = uint64(*Cursor - TEXT('0'));
				}
				else if (Base == 16 && FChar::IsHexDigit(*Cursor))
				{
					Digit = uint64(FChar::ToLower(*Cursor) - TEXT('a') + 10);
				}
				else
				{
					break;
				}
				if (OutMagnitude > (~uint64(0) - Digit) / Base)
				{
					bOutOverflow = true;
				}
				else
				{
					OutMagnitude = OutMagnitude * Base + Digit;
				}
			}
			if (CanContinueNumber(*Cursor))
			{
				return ENumberStatus::NotANumber;
			}
			OutEnd = Cursor;
			return ENumberStatus::Ok;
		}
	} // namespace

	FNestingScope::FNestingScope(EDirection Direction)
		: Counter(Direction == EDirection::Import ? ImportDepth : ExportDepth)
		, Depth(++Counter)
	{
	}

	FNestingScope::~FNestingScope()
	{
		--Counter;
	}

	FImportPath::FRootScope::FRootScope(const FProperty* Property)
		: bIsRoot(ImportPath.Num == 0)
	{
		if (bIsRoot)
		{
			ImportPath.Push(Property, INDEX_NONE);
		}
	}

	FImportPath::FRootScope::~FRootScope()
	{
		if (bIsRoot)
		{
			ImportPath.Pop();
		}
	}

	FImportPath::FSegmentScope::FSegmentScope(const FProperty* Member, int32 Index)
	{
		ImportPath.Push(Member, Index);
	}

	FImportPath::FSegmentScope::~FSegmentScope()
	{
		ImportPath.Pop();
	}

	FString FImportPath::Describe(const FProperty* Reporter)
	{
		if (ImportPath.Num == 0)
		{
			return Reporter ? Reporter->GetName() : FString(TEXT("(value)"));
		}
		FString Result;
		for (int32 SegmentIndex = 0; SegmentIndex < ImportPath.NumKept(); ++SegmentIndex)
		{
			const FPathSegment& Segment = ImportPath.Segments[SegmentIndex];
			if (Segment.Property)
			{
				if (SegmentIndex > 0)
				{
					Result.AppendChar(TEXT('.'));
				}
				Segment.Property->GetFName().AppendString(Result);
			}
			if (Segment.Index != INDEX_NONE)
			{
				Result.Appendf(TEXT("[%d]"), Segment.Index);
			}
		}
		return Result;
	}

	const TCHAR* ReadBareToken(const TCHAR* Text, FString& OutToken)
	{
		const TCHAR* Cursor = Text;
		while (IsBareTokenChar(*Cursor))
		{
			++Cursor;
		}
		OutToken = FString(int32(Cursor - Text), Text);
		return Cursor;
	}

	const TCHAR* ReadIdentifier(const TCHAR* Text, FString& OutIdentifier, bool bAllowScope)
	{
		const TCHAR* Cursor = Text;
		for (;;)
		{
			while (IsIdentifierChar(*Cursor))
			{
				++Cursor;
			}
			if (bAllowScope && Cursor != Text && Cursor[0] == TEXT(':') && Cursor[1] == TEXT(':')
				&& IsIdentifierChar(Cursor[2]))
			{
				Cursor += 2;
				continue;
			}
			break;
		}
		OutIdentifier = FString(int32(Cursor - Text), Text);
		return Cursor;
	}

	bool StartsWithCall(const TCHAR* Text, const TCHAR* Keyword, const TCHAR*& OutAfterParen)
	{
		const TCHAR* Cursor = Text;
		for (; *Keyword; ++Keyword, ++Cursor)
		{
			if (*Cursor != *Keyword)
			{
				return false;
			}
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor != TEXT('('))
		{
			return false;
		}
		OutAfterParen = Cursor + 1;
		return true;
	}

	const TCHAR* SkipValue(const TCHAR* Text)
	{
		const TCHAR* Cursor = Text;
		int32 Depth = 0;
		for (;;)
		{
			switch (*Cursor)
			{
			case TEXT('\0'):
				return Depth == 0 ? Cursor : nullptr;
			case TEXT('"'):
				++Cursor;
				while (*Cursor != TEXT('"'))
				{
					if (*Cursor == TEXT('\0') || (*Cursor == TEXT('\\') && Cursor[1] == TEXT('\0')))
					{
						return nullptr;
					}
					Cursor += *Cursor == TEXT('\\') ? 2 : 1;
				}
				++Cursor;
				continue;
			case TEXT('\''):
				++Cursor;
				while (*Cursor != TEXT('\''))
				{
					if (*Cursor == TEXT('\0'))
					{
						return nullptr;
					}
					++Cursor;
				}
				++Cursor;
				continue;
			case TEXT('('):
				++Depth;
				break;
			case TEXT(')'):
				if (Depth == 0)
				{
					return Cursor;
				}
				--Depth;
				break;
			case TEXT(','):
				if (Depth == 0)
				{
					return Cursor;
				}
				break;
			default:
				break;
			}
			++Cursor;
		}
	}

	void AppendQuoted(FString& Out, const FString& Value)
	{
		Out.Reserve(Out.Len() + Value.Len() + 2);
		Out.AppendChar(TEXT('"'));
		const TCHAR* Run = *Value;
		const TCHAR* Cursor = Run;
		for (; *Cursor; ++Cursor)
		{
			const TCHAR* Escape = nullptr;
			switch (*Cursor)
			{
			case TEXT('"'): Escape = TEXT("\\\""); break;
			case TEXT('\\'): Escape = TEXT("\\\\"); break;
			case TEXT('\n'): Escape = TEXT("\\n"); break;
			case TEXT('\r'): Escape = TEXT("\\r"); break;
			case TEXT('\t'): Escape = TEXT("\\t"); break;
			default: break;
			}
			if (Escape)
			{
				Out.AppendChars(Run, int32(Cursor - Run));
				Out.AppendChars(Escape, 2);
				Run = Cursor + 1;
			}
		}
		Out.AppendChars(Run, int32(Cursor - Run));
		Out.AppendChar(TEXT('"'));
	}

	const TCHAR* ReadQuoted(const TCHAR* Text, FString& OutValue)
	{
		check(*Text == TEXT('"'));
		OutValue.Reset();
		const TCHAR* Cursor = Text + 1;
		const TCHAR* Run = Cursor;
		for (;;)
		{
			const TCHAR Char = *Cursor;
			if (Char == TEXT('\0'))
			{
				return nullptr;
			}
			if (Char == TEXT('"'))
			{
				OutValue.AppendChars(Run, int32(Cursor - Run));
				return Cursor + 1;
			}
			if (Char != TEXT('\\'))
			{
				++Cursor;
				continue;
			}
			OutValue.AppendChars(Run, int32(Cursor - Run));
			const TCHAR Escaped = Cursor[1];
			switch (Escaped)
			{
			case TEXT('\0'): return nullptr;
			case TEXT('n'): OutValue.AppendChar(TEXT('\n')); break;
			case TEXT('r'): OutValue.AppendChar(TEXT('\r')); break;
			case TEXT('t'): OutValue.AppendChar(TEXT('\t')); break;
			default: OutValue.AppendChar(Escaped); break;
			}
			Cursor += 2;
			Run = Cursor;
		}
	}

	namespace
	{
		// The sign and magnitude of the integer at Text; OutEnd is set after it unless the text is
		// no number. OutOfRange when the magnitude does not fit 64 bits.
		ENumberStatus ReadIntegerMagnitude(const TCHAR* Text, bool& bOutIsNegative, uint64& OutMagnitude, const TCHAR*& OutEnd)
		{
			bool bOverflow = false;
			const TCHAR* End = nullptr;
			const ENumberStatus Status = ReadMagnitude(Text, bOutIsNegative, OutMagnitude, bOverflow, End);
			if (Status != ENumberStatus::Ok)
			{
				return Status;
			}
			OutEnd = End;
			return bOverflow ? ENumberStatus::OutOfRange : ENumberStatus::Ok;
		}
	} // namespace

	ENumberStatus ParseSignedInteger(const TCHAR* Text, int64 Min, int64 Max, int64& OutValue, const TCHAR*& OutEnd)
	{
		bool bIsNegative = false;
		uint64 Magnitude = 0;
		const ENumberStatus Status = ReadIntegerMagnitude(Text, bIsNegative, Magnitude, OutEnd);
		if (Status != ENumberStatus::Ok)
		{
			return Status;
		}
		if (bIsNegative && Magnitude != 0)
		{
			// -(Min + 1) cannot overflow; the magnitude of Min is one more.
			if (Min >= 0 || Magnitude - 1 > uint64(-(Min + 1)))
			{
				return ENumberStatus::OutOfRange;
			}
			OutValue = -int64(Magnitude - 1) - 1;
			return ENumberStatus::Ok;
		}
		if (Max < 0 || Magnitude > uint64(Max))
		{
			return ENumberStatus::OutOfRange;
		}
		OutValue = int64(Magnitude);
		return ENumberStatus::Ok;
	}

	ENumberStatus ParseUnsignedInteger(const TCHAR* Text, uint64 Max, uint64& OutValue, const TCHAR*& OutEnd)
	{
		bool bIsNegative = false;
		uint64 Magnitude = 0;
		const ENumberStatus Status = ReadIntegerMagnitude(Text, bIsNegative, Magnitude, OutEnd);
		if (Status != ENumberStatus::Ok)
		{
			return Status;
		}
		if ((bIsNegative && Magnitude != 0) || Magnitude > Max)
		{
			return ENumberStatus::OutOfRange;
		}
		OutValue = Magnitude;
		return ENumberStatus::Ok;
	}

	ENumberStatus ParseFloatingPoint(const TCHAR* Text, double MaxMagnitude, double& OutValue, const TCHAR*& OutEnd)
	{
		const TCHAR* Cursor = Text;
		bool bIsNegative = false;
		if (*Cursor == TEXT('+') || *Cursor == TEXT('-'))
		{
			bIsNegative = *Cursor == TEXT('-');
			++Cursor;
		}
		const TCHAR* WordEnd = nullptr;
		if (StartsWithWord(Cursor, TEXT("infinity"), WordEnd) || StartsWithWord(Cursor, TEXT("inf"), WordEnd))
		{
			OutValue = bIsNegative ? -HUGE_VAL : HUGE_VAL;
			OutEnd = WordEnd;
			return ENumberStatus::Ok;
		}
		if (StartsWithWord(Cursor, TEXT("nan"), WordEnd))
		{
			OutValue = std::nan("");
			OutEnd = WordEnd;
			return ENumberStatus::Ok;
		}

		// The digits as an integer too, while they fit: most values are written with six decimals,
		// and read exactly from that (below).
		int32 Digits = 0;
		int32 FractionDigits = 0;
		uint64 Mantissa = 0;
		while (FChar::IsDigit(*Cursor))
		{
			Mantissa = Digits < 19 ? Mantissa * 10 + uint64(*Cursor - TEXT('0')) : Mantissa;
			++Cursor;
			++Digits;
		}
		if (*Cursor == TEXT('.'))
		{
			++Cursor;
			while (FChar::IsDigit(*Cursor))
			{
				Mantissa = Digits < 19 ? Mantissa * 10 + uint64(*Cursor - TEXT('0')) : Mantissa;
				++Cursor;
				++Digits;
				++FractionDigits;
			}
		}
		if (Digits == 0)
		{
			return ENumberStatus::NotANumber;
		}
		bool bHasExponent = false;
		if (*Cursor == TEXT('e') || *Cursor == TEXT('E'))
		{
			const TCHAR* Exponent = Cursor + 1;
			if (*Exponent == TEXT('+') || *Exponent == TEXT('-'))
			{
				++Exponent;
			}
			if (FChar::IsDigit(*Exponent))
			{
				while (FChar::IsDigit(*Exponent))
				{
					++Exponent;
				}
				Cursor = Exponent;
				bHasExponent = true;
			}
		}
		const TCHAR* NumberEnd = Cursor;
		if (*Cursor == TEXT('f') || *Cursor == TEXT('F'))
		{
			++Cursor;
		}
		if (CanContinueNumber(*Cursor))
		{
			return ENumberStatus::NotANumber;
		}
		OutEnd = Cursor;
		// Digits that make an integer of at most 2^53 with at most 22 decimals: both it and the power of ten
		// are doubles exactly, so the one division rounds the way a full parse does.
		static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
			1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
		if (!bHasExponent && Digits <= 19 && Mantissa <= (uint64(1) << 53) && FractionDigits < int32(UE_ARRAY_COUNT(PowersOfTen)))
		{
			const double Magnitude = double(Mantissa) / PowersOfTen[FractionDigits];
			if (Magnitude > MaxMagnitude)
			{
				return ENumberStatus::OutOfRange;
			}
			OutValue = bIsNegative ? -Magnitude : Magnitude;
			return ENumberStatus::Ok;
		}
		// Only the characters checked above are read. from_chars reads them in place (after a '+',
		// which it does not take), as strtod reads them in the "C" locale: both round correctly. What
		// it declines (a magnitude beyond a double, an underflow, which strtod takes as zero) goes to
		// strtod.
		const TCHAR* NumberStart = *Text == TEXT('+') ? Text + 1 : Text;
		double Value = 0.0;
		const std::from_chars_result Parsed = std::from_chars(NumberStart, NumberEnd, Value);
		if (Parsed.ec == std::errc() && Parsed.ptr == NumberEnd)
		{
			if (std::fabs(Value) > MaxMagnitude)
			{
				return ENumberStatus::OutOfRange;
			}
			OutValue = Value;
			return ENumberStatus::Ok;
		}
		const std::string Number(Text, SIZE_T(NumberEnd - Text));
		errno = 0;
		Value = std::strtod(Number.c_str(), nullptr);
		if ((errno == ERANGE && std::fabs(Value) == HUGE_VAL) || std::fabs(Value) > MaxMagnitude)
		{
			return ENumberStatus::OutOfRange;
		}
		OutValue = Value;
		return ENumberStatus::Ok;
	}

	void AppendFloatingPoint(FString& Out, double Value)
	{
		if (std::isnan(Value))
		{
			Out += TEXT("nan");
		}
		else if (std::isinf(Value))
		{
			Out += Value > 0 ? TEXT("inf") : TEXT("-inf");
		}
		else if (Value == std::trunc(Value) && std::fabs(Value) < 1e15)
		{
			// A whole number (most coordinates of a level): its digits and six zeros, as "%f" writes
			// it, -0 included.
			TCHAR Buffer[32];
			TCHAR* End = Buffer + UE_ARRAY_COUNT(Buffer);
			TCHAR* Start = End;
			for (int32 Zero = 0; Zero < 6; ++Zero)
			{
				*--Start = TEXT('0');
			}
			*--Start = TEXT('.');
			uint64 Magnitude = uint64(std::fabs(Value));
			do
			{
				*--Start = TCHAR(TEXT('0') + Magnitude % 10);
				Magnitude /= 10;
			} while (Magnitude != 0);
			if (std::signbit(Value))
			{
				*--Start = TEXT('-');
			}
			Out.AppendChars(Start, int32(End - Start));
		}
		else
		{
			// What "%f" writes (six decimals, correctly rounded), without the formatter's overhead:
			// levels write three of these per vector.
			char Buffer[512];
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed, 6);
			if (Result.ec == std::errc())
			{
				Out.AppendChars(Buffer, int32(Result.ptr - Buffer));
			}
			else
			{
				Out.Appendf(TEXT("%f"), Value);
			}
		}
	}

	FString DescribeText(const TCHAR* Text)
	{
		if (!*Text)
		{
			return TEXT("end of text");
		}
		int32 Length = 0;
		while (Text[Length] && !FChar::IsLinebreak(Text[Length]) && Length < DescribedLength)
		{
			++Length;
		}
		const bool bIsCut = Text[Length] && !FChar::IsLinebreak(Text[Length]);
		// Do not split a UTF-8 sequence.
		while (bIsCut && Length > 0 && (uint8(Text[Length]) & 0xC0) == 0x80)
		{
			--Length;
		}
		FString Result(TEXT("'"));
		Result.AppendChars(Text, Length);
		Result += bIsCut ? TEXT("...'") : TEXT("'");
		return Result;
	}

	void Report(FOutputDevice* ErrorText, const FProperty* Property, const FString& Message)
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: %s"), *FImportPath::Describe(Property), *Message);
		}
	}

	FString StructName(const UScriptStruct* Struct)
	{
		return Struct ? Struct->GetName() : FString(TEXT("(no struct)"));
	}
} // namespace PropertyTextSyntax
