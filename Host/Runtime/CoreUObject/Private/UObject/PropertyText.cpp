// Text export and import of property values (ExportTextItem / ImportText_Internal of every
// property kind), in the engine's copy-and-paste syntax:
//
//   numbers      42, -7, 0x2A on import; floats "%f" (1.500000), any decimal or exponent on import
//   bool         True / False; import also Yes, No, 1, 0 in any case
//   enums        the short enumerator name, (INVALID) for values without one; import the short or
//                the full name (EEnum::E_X) or a valid number
//   FName        "Name" delimited ("" for None), bare otherwise
//   FString      "text" delimited with \" \\ \n \r \t escaped, raw otherwise
//   FText        NSLOCTEXT("ns", "key", "source") or INVTEXT("source"); import also LOCTEXT and
//                plain strings
//   structs      (A=1,B="x") with the members that differ from the defaults, every member for
//                atomic structs; C-array members as Name[i]=value
//   arrays       (1,2,3), ((A=1),(A=2))
//   references   Class'"/Path/To.Object"' (unquoted when not delimited), None
//
// Import failures are reported to the error device and return null. The outermost struct or
// array value is parsed into a copy, so a failed import leaves the destination as it was; plain
// values are written only after they parsed. The one exception is a reference that parses but
// names an object of the wrong class: it is set to None (with a warning), as the engine does.
#include "UObject/UnrealType.h"

#include "PropertyTextSyntax.h"

#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "Host/ObjectReferenceResolver.h"
#include "Host/PropertyImportProblems.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <limits>
#include <type_traits>

using namespace PropertyTextSyntax;

namespace
{
	using EDirection = FNestingScope::EDirection;

	// One instance of a struct in its own memory, constructed and destroyed by the struct. A small
	// struct (a vector, imported once per level line) lives inside the instance.
	class FStructInstance
	{
	public:
		explicit FStructInstance(const UScriptStruct* InStruct)
			: Struct(InStruct)
		{
			const int32 Size = FMath::Max(InStruct->GetStructureSize(), 1);
			const int32 Alignment = FMath::Max(InStruct->GetMinAlignment(), 1);
			const bool bFitsInside = Size <= int32(sizeof(Inline)) && Alignment <= int32(alignof(FInline));
			Memory = bFitsInside ? static_cast<void*>(&Inline) : FMemory::Malloc(SIZE_T(Size), uint32(Alignment));
			Struct->InitializeStruct(Memory);
		}
		~FStructInstance()
		{
			Struct->DestroyStruct(Memory);
			if (Memory != static_cast<void*>(&Inline))
			{
				FMemory::Free(Memory);
			}
		}
		FStructInstance(const FStructInstance&) = delete;
		FStructInstance& operator=(const FStructInstance&) = delete;

		void* Get() const { return Memory; }

	private:
		struct alignas(16) FInline
		{
			uint8 Bytes[64];
		};
		const UScriptStruct* Struct;
		void* Memory = nullptr;
		FInline Inline;
	};

	// An empty TArray of an array property's element type, in its own memory.
	class FArrayInstance
	{
	public:
		explicit FArrayInstance(const FScriptArrayOps* InOps)
			: Ops(InOps)
			, Memory(FMemory::Malloc(SIZE_T(InOps->Size), uint32(InOps->Alignment)))
		{
			Ops->Construct(Memory);
		}
		~FArrayInstance()
		{
			Ops->Destruct(Memory);
			FMemory::Free(Memory);
		}
		FArrayInstance(const FArrayInstance&) = delete;
		FArrayInstance& operator=(const FArrayInstance&) = delete;

		void* Get() const { return Memory; }

	private:
		const FScriptArrayOps* Ops;
		void* Memory;
	};

	// The text at Start up to End, for messages.
	FString Quote(const TCHAR* Start, const TCHAR* End)
	{
		FString Result(TEXT("'"));
		Result.AppendChars(Start, int32(End - Start));
		Result.AppendChar(TEXT('\''));
		return Result;
	}

	// After a word-like value ("True", "E_X"), a character that could continue a bare token makes
	// the whole token the value, which is then not valid ("True.5", "E_X-Y").
	const TCHAR* BareTokenEnd(const TCHAR* Start)
	{
		const TCHAR* Cursor = Start;
		while (IsBareTokenChar(*Cursor))
		{
			++Cursor;
		}
		return Cursor;
	}

	// ---- numbers ----
	template <typename T>
	const TCHAR* ImportIntegerText(const FProperty* Property, const TCHAR* Buffer, void* Data, FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		const TCHAR* End = nullptr;
		ENumberStatus Status;
		T Value = 0;
		if constexpr (std::is_signed<T>::value)
		{
			int64 Parsed = 0;
			Status = ParseSignedInteger(
				Start, int64(std::numeric_limits<T>::min()), int64(std::numeric_limits<T>::max()), Parsed, End);
			Value = T(Parsed);
		}
		else
		{
			uint64 Parsed = 0;
			Status = ParseUnsignedInteger(Start, uint64(std::numeric_limits<T>::max()), Parsed, End);
			Value = T(Parsed);
		}
		if (Status == ENumberStatus::NotANumber)
		{
			Report(ErrorText, Property,
				FString::Printf(TEXT("expected %s (decimal or 0x hex), found %s"), *Property->GetCPPType(),
					*DescribeText(Start)));
			return nullptr;
		}
		if (Status == ENumberStatus::OutOfRange)
		{
			Report(ErrorText, Property,
				FString::Printf(TEXT("%s is out of range for %s (%lld to %llu)"), *Quote(Start, End),
					*Property->GetCPPType(), (long long)std::numeric_limits<T>::min(),
					(unsigned long long)std::numeric_limits<T>::max()));
			return nullptr;
		}
		*static_cast<T*>(Data) = Value;
		return End;
	}

	template <typename T>
	void ExportIntegerText(FString& ValueStr, const void* PropertyValue)
	{
		const T Value = *static_cast<const T*>(PropertyValue);
		if constexpr (std::is_signed<T>::value)
		{
			ValueStr.Appendf(TEXT("%lld"), (long long)Value);
		}
		else
		{
			ValueStr.Appendf(TEXT("%llu"), (unsigned long long)Value);
		}
	}

	template <typename T>
	const TCHAR* ImportFloatText(const FProperty* Property, const TCHAR* Buffer, void* Data, FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		const TCHAR* End = nullptr;
		double Value = 0;
		const ENumberStatus Status = ParseFloatingPoint(Start, double(std::numeric_limits<T>::max()), Value, End);
		if (Status == ENumberStatus::NotANumber)
		{
			Report(ErrorText, Property,
				FString::Printf(TEXT("expected a number for %s, found %s"), *Property->GetCPPType(), *DescribeText(Start)));
			return nullptr;
		}
		if (Status == ENumberStatus::OutOfRange)
		{
			Report(ErrorText, Property,
				FString::Printf(TEXT("%s is out of range for %s"), *Quote(Start, End), *Property->GetCPPType()));
			return nullptr;
		}
		*static_cast<T*>(Data) = T(Value);
		return End;
	}

	// ---- enumerators ----
	void ExportEnumeratorText(FString& ValueStr, const UEnum* Enum, int64 Value, int32 PortFlags)
	{
		if (PortFlags & PPF_ConsoleVariable)
		{
			ValueStr.Appendf(TEXT("%lld"), (long long)Value);
			return;
		}
		// The hidden _MAX entry is not a value to save, except in a copy, whose text must name an
		// entry of the enum whatever the value.
		const bool bIsValid = Enum->IsValidEnumValue(Value);
		const bool bIsMax = Value == Enum->GetMaxEnumValue();
		if (bIsValid && (!bIsMax || (PortFlags & PPF_Copy)))
		{
			ValueStr += Enum->GetNameStringByValue(Value);
		}
		else
		{
			ValueStr += TEXT("(INVALID)");
		}
	}

	const TCHAR* ImportEnumeratorText(const FProperty* Property, const UEnum* Enum, const TCHAR* Buffer, int64& OutValue,
		FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		if (FChar::IsDigit(*Start) || *Start == TEXT('-') || *Start == TEXT('+'))
		{
			int64 Number = 0;
			const TCHAR* End = nullptr;
			const ENumberStatus Status = ParseSignedInteger(
				Start, std::numeric_limits<int64>::min(), std::numeric_limits<int64>::max(), Number, End);
			if (Status != ENumberStatus::Ok)
			{
				Report(ErrorText, Property,
					FString::Printf(TEXT("expected an enumerator of %s or its value, found %s"), *Enum->GetName(),
						*DescribeText(Start)));
				return nullptr;
			}
			if (!Enum->IsValidEnumValue(Number))
			{
				Report(ErrorText, Property,
					FString::Printf(TEXT("there is an enum property of type '%s' with an invalid value of '%lld'"),
						*Enum->GetName(), (long long)Number));
				FPropertyImportProblems::NoteUnknownEnumerator();
				return nullptr;
			}
			OutValue = Number;
			return End;
		}
		FString Name;
		const TCHAR* End = ReadIdentifier(Start, Name, true);
		if (Name.IsEmpty() || IsBareTokenChar(*End))
		{
			// What export writes for a value without a name counts as a name too.
			static const TCHAR Invalid[] = TEXT("(INVALID)");
			const TCHAR* BadEnd = FCString::Strncmp(Start, Invalid, UE_ARRAY_COUNT(Invalid) - 1) == 0
				? Start + UE_ARRAY_COUNT(Invalid) - 1
				: BareTokenEnd(Start);
			if (BadEnd == Start)
			{
				Report(ErrorText, Property,
					FString::Printf(TEXT("expected an enumerator of %s, found %s"), *Enum->GetName(), *DescribeText(Start)));
				return nullptr;
			}
			Name = FString(int32(BadEnd - Start), Start);
		}
		else
		{
			const int32 Index = Enum->GetIndexByNameString(Name);
			if (Index != INDEX_NONE)
			{
				OutValue = Enum->GetValueByIndex(Index);
				return End;
			}
		}
		Report(ErrorText, Property,
			FString::Printf(
				TEXT("there is an enum property of type '%s' with an invalid value of '%s'"), *Enum->GetName(), *Name));
		FPropertyImportProblems::NoteUnknownEnumerator();
		return nullptr;
	}

	// ---- strings ----
	// Delimited: a quoted string or a bare token. Otherwise the whole text, as it is.
	const TCHAR* ImportStringText(const FProperty* Property, const TCHAR* Buffer, int32 PortFlags, FString& OutValue,
		FOutputDevice* ErrorText)
	{
		if (!(PortFlags & PPF_Delimited))
		{
			const int32 Length = FCString::Strlen(Buffer);
			OutValue = FString(Length, Buffer);
			return Buffer + Length;
		}
		const TCHAR* Start = SkipWhitespace(Buffer);
		if (*Start == TEXT('"'))
		{
			const TCHAR* End = ReadQuoted(Start, OutValue);
			if (!End)
			{
				Report(ErrorText, Property, TEXT("missing closing '\"' of a quoted string"));
			}
			return End;
		}
		const TCHAR* End = ReadBareToken(Start, OutValue);
		if (End == Start)
		{
			Report(ErrorText, Property, FString::Printf(TEXT("expected a quoted string, found %s"), *DescribeText(Start)));
			return nullptr;
		}
		return End;
	}

	// NSLOCTEXT("ns", "key", "source"), LOCTEXT("key", "source") or INVTEXT("source") after its '('.
	const TCHAR* ImportTextMacroArguments(const FProperty* Property, const TCHAR* Macro, const TCHAR* Arguments,
		int32 NumArguments, FString* OutArguments, FOutputDevice* ErrorText)
	{
		const TCHAR* Cursor = Arguments;
		for (int32 Index = 0; Index < NumArguments; ++Index)
		{
			Cursor = SkipWhitespace(Cursor);
			if (*Cursor != TEXT('"'))
			{
				Report(ErrorText, Property,
					FString::Printf(TEXT("expected a quoted string as argument %d of %s, found %s"), Index + 1, Macro,
						*DescribeText(Cursor)));
				return nullptr;
			}
			Cursor = ReadQuoted(Cursor, OutArguments[Index]);
			if (!Cursor)
			{
				Report(ErrorText, Property,
					FString::Printf(TEXT("missing closing '\"' in argument %d of %s"), Index + 1, Macro));
				return nullptr;
			}
			Cursor = SkipWhitespace(Cursor);
			const TCHAR Expected = Index + 1 < NumArguments ? TEXT(',') : TEXT(')');
			if (*Cursor != Expected)
			{
				Report(ErrorText, Property,
					FString::Printf(TEXT("expected '%c' after argument %d of %s, found %s"), Expected, Index + 1, Macro,
						*DescribeText(Cursor)));
				return nullptr;
			}
			++Cursor;
		}
		return Cursor;
	}

	const TCHAR* ImportTextValue(const FProperty* Property, const TCHAR* Buffer, int32 PortFlags, FText& OutText,
		FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		const TCHAR* Arguments = nullptr;
		FString Parts[3];
		if (StartsWithCall(Start, TEXT("NSLOCTEXT"), Arguments))
		{
			const TCHAR* End = ImportTextMacroArguments(Property, TEXT("NSLOCTEXT"), Arguments, 3, Parts, ErrorText);
			if (End)
			{
				OutText = FText::CreateLocalized(*Parts[2], *Parts[0], *Parts[1]);
			}
			return End;
		}
		if (StartsWithCall(Start, TEXT("LOCTEXT"), Arguments))
		{
			const TCHAR* End = ImportTextMacroArguments(Property, TEXT("LOCTEXT"), Arguments, 2, Parts, ErrorText);
			if (End)
			{
				OutText = FText::CreateLocalized(*Parts[1], TEXT(""), *Parts[0]);
			}
			return End;
		}
		if (StartsWithCall(Start, TEXT("INVTEXT"), Arguments))
		{
			const TCHAR* End = ImportTextMacroArguments(Property, TEXT("INVTEXT"), Arguments, 1, Parts, ErrorText);
			if (End)
			{
				OutText = FText::AsCultureInvariant(MoveTemp(Parts[0]));
			}
			return End;
		}
		FString Value;
		const TCHAR* End = ImportStringText(Property, Buffer, PortFlags, Value, ErrorText);
		if (End)
		{
			OutText = FText::FromString(MoveTemp(Value));
		}
		return End;
	}

	// ---- object references ----
	// The parts of a reference, as views into the text being imported; a quoted path with escapes is
	// decoded into its own string.
	struct FObjectReferenceText
	{
		const TCHAR* ClassName = nullptr;
		int32 ClassNameLen = 0;
		const TCHAR* Path = nullptr;
		int32 PathLen = 0;
		FString DecodedPath;
	};

	// A quoted path, decoded.
	const TCHAR* ReadQuotedPath(const FProperty* Property, const TCHAR* Quote, FObjectReferenceText& Out, FOutputDevice* ErrorText)
	{
		const TCHAR* End = ReadQuoted(Quote, Out.DecodedPath);
		if (!End)
		{
			Report(ErrorText, Property, TEXT("missing closing '\"' of a quoted object path"));
			return nullptr;
		}
		Out.Path = *Out.DecodedPath;
		Out.PathLen = Out.DecodedPath.Len();
		return End;
	}

	// None, "Path", Path, Class'Path' or Class'"Path"'.
	const TCHAR* ParseObjectReferenceText(
		const FProperty* Property, const TCHAR* Buffer, FObjectReferenceText& Out, FOutputDevice* ErrorText)
	{
		const TCHAR* Cursor = SkipWhitespace(Buffer);
		if (*Cursor == TEXT('"'))
		{
			return ReadQuotedPath(Property, Cursor, Out, ErrorText);
		}
		const TCHAR* End = Cursor;
		while (IsBareTokenChar(*End))
		{
			++End;
		}
		if (*End != TEXT('\''))
		{
			if (End == Cursor)
			{
				Report(ErrorText, Property,
					FString::Printf(TEXT("expected an object reference (Class'Path' or None), found %s"),
						*DescribeText(Cursor)));
				return nullptr;
			}
			Out.Path = Cursor;
			Out.PathLen = int32(End - Cursor);
			return End;
		}
		Out.ClassName = Cursor;
		Out.ClassNameLen = int32(End - Cursor);
		Cursor = End + 1;
		if (*Cursor == TEXT('"'))
		{
			Cursor = ReadQuotedPath(Property, Cursor, Out, ErrorText);
			if (!Cursor)
			{
				return nullptr;
			}
		}
		else
		{
			const TCHAR* PathStart = Cursor;
			while (*Cursor && *Cursor != TEXT('\''))
			{
				++Cursor;
			}
			Out.Path = PathStart;
			Out.PathLen = int32(Cursor - PathStart);
		}
		if (*Cursor != TEXT('\''))
		{
			Report(ErrorText, Property, TEXT("missing closing ''' of an object reference"));
			return nullptr;
		}
		return Cursor + 1;
	}

	bool IsNoneText(const TCHAR* Path, int32 Len)
	{
		return Len == 0 || (Len == 4 && FCString::Strnicmp(Path, TEXT("None"), 4) == 0);
	}

	// Whether this thread's shared reference request is taken (initial exec, as for the other
	// per-thread state of imports).
	thread_local bool GReferenceRequestInUse __attribute__((tls_model("initial-exec"))) = false;

	// The request of each reference on this thread, reused so that its strings keep their memory
	// from one reference to the next. A resolver that imports references itself gets a new one.
	class FReusedReferenceRequest
	{
	public:
		FReusedReferenceRequest()
			: bNested(GReferenceRequestInUse)
		{
			GReferenceRequestInUse = true;
		}
		~FReusedReferenceRequest()
		{
			GReferenceRequestInUse = bNested;
		}
		FReusedReferenceRequest(const FReusedReferenceRequest&) = delete;
		FReusedReferenceRequest& operator=(const FReusedReferenceRequest&) = delete;

		FObjectReferenceRequest& Get()
		{
			if (bNested)
			{
				return Own.Emplace();
			}
			thread_local FObjectReferenceRequest Shared __attribute__((tls_model("initial-exec")));
			Shared.Path.Reset();
			Shared.ClassName.Reset();
			return Shared;
		}

	private:
		bool bNested;
		TOptional<FObjectReferenceRequest> Own;
	};

	// Out (empty) becomes the Len characters at Text, none of them a terminator (they were parsed
	// from terminated text): a request's path and class name, copied without the checks of a
	// general append.
	void AssignParsedChars(FString& Out, const TCHAR* Text, int32 Len)
	{
		if (Len <= 0)
		{
			return;
		}
		TArray<TCHAR>& Chars = Out.GetCharArray();
		Chars.SetNumUninitialized(Len + 1, false);
		FMemory::Memcpy(Chars.GetData(), Text, SIZE_T(Len));
		Chars[Len] = 0;
	}

	// Appends the path an object reference is written with: relative to the export's root (or the
	// parent's package) when the export asks for that and the object is inside it, else the full path.
	void AppendObjectExportPath(FString& Out, const UObject* Object, const UObject* Parent, const UObject* ExportRootScope, int32 PortFlags)
	{
		if (PortFlags & PPF_ExportsNotFullyQualified)
		{
			const UObject* StopOuter = ExportRootScope ? ExportRootScope : (Parent ? (const UObject*)Parent->GetOutermost() : nullptr);
			if (StopOuter && Object != StopOuter && Object->IsIn(StopOuter))
			{
				Object->GetPathName(StopOuter, Out);
				return;
			}
		}
		Object->GetPathName(nullptr, Out);
	}

	// The characters that end an unquoted path early, one bit each (all below 128), so a path is
	// tested a character at a time with one look-up.
	constexpr uint64 QuotedCharBit(TCHAR Char)
	{
		return uint64(1) << (uint8(Char) & 63);
	}
	constexpr uint64 PathStopsLow = QuotedCharBit(TEXT('\'')) | QuotedCharBit(TEXT('"')) | QuotedCharBit(TEXT(','))
		| QuotedCharBit(TEXT('(')) | QuotedCharBit(TEXT(')')) | QuotedCharBit(TEXT(' ')) | QuotedCharBit(TEXT('\t'))
		| QuotedCharBit(TEXT('\r')) | QuotedCharBit(TEXT('\n'));
	constexpr uint64 PathStopsHigh = QuotedCharBit(TEXT('\\'));

	bool PathNeedsQuotes(const TCHAR* Path, int32 Len)
	{
		for (int32 Index = 0; Index < Len; ++Index)
		{
			const uint8 Char = uint8(Path[Index]);
			if (Char < 128 && ((Char < 64 ? PathStopsLow : PathStopsHigh) >> (Char & 63)) & 1)
			{
				return true;
			}
		}
		return Len == 0;
	}

	// ---- structs ----
	bool IsAtomic(const UScriptStruct* Struct)
	{
		return (Struct->StructFlags & STRUCT_Atomic) != 0;
	}

	// (Name=Value,...) of every member that differs from Defaults (all of them for an atomic
	// struct). Defaults null compares with a new instance of the struct.
	void ExportStructText(const UScriptStruct* Struct, FString& ValueStr, const void* Value, const void* Defaults,
		UObject* Parent, int32 PortFlags, UObject* ExportRootScope)
	{
		FNestingScope Nesting(EDirection::Export);
		if (Nesting.IsTooDeep())
		{
			UE_LOG(LogProperty, Warning, TEXT("%s value nests deeper than %d levels; written as ()"), *StructName(Struct),
				MaxNestingDepth);
			ValueStr += TEXT("()");
			return;
		}
		if (UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps())
		{
			if (Ops->HasExportTextItem() && Ops->ExportTextItem(ValueStr, Value, Defaults, Parent, PortFlags, ExportRootScope))
			{
				return;
			}
		}
		TOptional<FStructInstance> NewInstance;
		if (IsAtomic(Struct))
		{
			// Every member then compares with itself, and a value always exports.
			Defaults = Value;
		}
		else if (!Defaults)
		{
			NewInstance.Emplace(Struct);
			Defaults = NewInstance->Get();
		}
		ValueStr.AppendChar(TEXT('('));
		bool bIsFirst = true;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			const FProperty* Member = *It;
			if (!Member->ShouldPort(uint32(PortFlags)))
			{
				continue;
			}
			for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
			{
				const void* MemberValue = Member->ContainerPtrToValuePtr<void>(Value, Index);
				const void* MemberDefault = Member->ContainerPtrToValuePtr<void>(Defaults, Index);
				if (MemberValue != MemberDefault && Member->Identical(MemberValue, MemberDefault, uint32(PortFlags)))
				{
					continue;
				}
				if (!bIsFirst)
				{
					ValueStr.AppendChar(TEXT(','));
				}
				bIsFirst = false;
				Member->GetFName().AppendString(ValueStr);
				if (Member->ArrayDim > 1)
				{
					ValueStr.Appendf(TEXT("[%d]"), Index);
				}
				ValueStr.AppendChar(TEXT('='));
				Member->ExportTextItem(
					ValueStr, MemberValue, MemberDefault, Parent, PortFlags | PPF_Delimited, ExportRootScope);
			}
		}
		ValueStr.AppendChar(TEXT(')'));
	}

	// Name, Name[i] or Name(i), then '='. Returns the position of the value, null on an error.
	// OutMember is null for a name the struct does not have or an index past its end: reported,
	// and the caller skips the value (as for unknown properties, a renamed member costs its value,
	// not the whole struct).
	// The member Len characters at Text name, as FindPropertyByName finds it (names compare ignoring
	// case), without a look into the name table: a struct has a few members, and an unknown name
	// adds nothing. None names no member.
	FProperty* FindMember(const UScriptStruct* Struct, const TCHAR* Text, int32 Len)
	{
		if (Len == 4 && FCString::Strnicmp(Text, TEXT("None"), 4) == 0)
		{
			return nullptr;
		}
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			TCHAR MemberName[FName::StringBufferSize];
			if (int32(It->GetFName().ToString(MemberName)) == Len && FCString::Strnicmp(MemberName, Text, SIZE_T(Len)) == 0)
			{
				return *It;
			}
		}
		return nullptr;
	}

	// A member name as written, a view into the text (made a string only for a message).
	struct FMemberNameText
	{
		const TCHAR* Text = nullptr;
		int32 Len = 0;

		FString ToString() const { return FString(Len, Text); }
	};

	const TCHAR* ParseMemberName(const FProperty* StructProperty, const UScriptStruct* Struct, const TCHAR* Cursor,
		FMemberNameText& OutName, FProperty*& OutMember, int32& OutIndex, FOutputDevice* ErrorText)
	{
		const TCHAR* NameStart = Cursor;
		while (IsIdentifierChar(*Cursor))
		{
			++Cursor;
		}
		if (Cursor == NameStart)
		{
			Report(ErrorText, StructProperty,
				FString::Printf(TEXT("expected a member name of %s, found %s"), *StructName(Struct), *DescribeText(Cursor)));
			return nullptr;
		}
		OutName = FMemberNameText{NameStart, int32(Cursor - NameStart)};
		OutMember = FindMember(Struct, NameStart, int32(Cursor - NameStart));
		OutIndex = 0;
		bool bHasIndex = false;
		int64 Index = 0;
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT('[') || *Cursor == TEXT('('))
		{
			const TCHAR Closing = *Cursor == TEXT('[') ? TEXT(']') : TEXT(')');
			const TCHAR* IndexStart = SkipWhitespace(Cursor + 1);
			const TCHAR* IndexEnd = nullptr;
			if (ParseSignedInteger(IndexStart, 0, std::numeric_limits<int32>::max(), Index, IndexEnd) != ENumberStatus::Ok)
			{
				Report(ErrorText, StructProperty,
					FString::Printf(TEXT("expected an index after member '%s', found %s"), *OutName.ToString(), *DescribeText(IndexStart)));
				return nullptr;
			}
			Cursor = SkipWhitespace(IndexEnd);
			if (*Cursor != Closing)
			{
				Report(ErrorText, StructProperty,
					FString::Printf(TEXT("expected '%c' after the index of member '%s', found %s"), Closing, *OutName.ToString(),
						*DescribeText(Cursor)));
				return nullptr;
			}
			bHasIndex = true;
			Cursor = SkipWhitespace(Cursor + 1);
		}
		if (*Cursor != TEXT('='))
		{
			Report(ErrorText, StructProperty,
				FString::Printf(TEXT("expected '=' after member '%s', found %s"), *OutName.ToString(), *DescribeText(Cursor)));
			return nullptr;
		}
		if (!OutMember)
		{
			Report(ErrorText, StructProperty,
				FString::Printf(TEXT("unknown member '%s' in %s; its value is ignored"), *OutName.ToString(), *StructName(Struct)));
		}
		else if (bHasIndex && Index >= OutMember->ArrayDim)
		{
			Report(ErrorText, StructProperty,
				FString::Printf(TEXT("index %lld of member '%s' is out of range (%d elements); its value is ignored"),
					(long long)Index, *OutName.ToString(), OutMember->ArrayDim));
			OutMember = nullptr;
		}
		else
		{
			OutIndex = int32(Index);
		}
		return SkipWhitespace(Cursor + 1);
	}

	// (Name=Value,...) into Data: members in any order, the others keep their value.
	const TCHAR* ImportStructMembers(const FProperty* StructProperty, const UScriptStruct* Struct, const TCHAR* Cursor,
		void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText)
	{
		if (*Cursor != TEXT('('))
		{
			Report(ErrorText, StructProperty,
				FString::Printf(TEXT("expected '(' to start a %s value, found %s"), *StructName(Struct), *DescribeText(Cursor)));
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor + 1);
		if (*Cursor == TEXT(')'))
		{
			return Cursor + 1;
		}
		FMemberNameText Name;
		for (;;)
		{
			FProperty* Member = nullptr;
			int32 Index = 0;
			Cursor = ParseMemberName(StructProperty, Struct, Cursor, Name, Member, Index, ErrorText);
			if (!Cursor)
			{
				return nullptr;
			}
			if (Member)
			{
				FImportPath::FSegmentScope Segment(Member, Member->ArrayDim > 1 ? Index : INDEX_NONE);
				const TCHAR* ValueStart = Cursor;
				const int32 UnknownEnumeratorsBefore = FPropertyImportProblems::GetNumUnknownEnumerators();
				Cursor = Member->ImportText(
					Cursor, Member->ContainerPtrToValuePtr<void>(Data, Index), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
				if (!Cursor && FPropertyImportProblems::GetNumUnknownEnumerators() > UnknownEnumeratorsBefore)
				{
					// Reported already; the member keeps its value, like an unknown member.
					Cursor = SkipValue(ValueStart);
				}
			}
			else
			{
				const TCHAR* ValueStart = Cursor;
				Cursor = SkipValue(Cursor);
				if (!Cursor)
				{
					Report(ErrorText, StructProperty,
						FString::Printf(TEXT("value of member '%s' is not closed: %s"), *Name.ToString(), *DescribeText(ValueStart)));
				}
			}
			if (!Cursor)
			{
				return nullptr;
			}
			Cursor = SkipWhitespace(Cursor);
			if (*Cursor == TEXT(')'))
			{
				return Cursor + 1;
			}
			if (*Cursor != TEXT(','))
			{
				Report(ErrorText, StructProperty,
					*Cursor ? FString::Printf(TEXT("expected ',' or ')' after member '%s' of %s, found %s"), *Name.ToString(),
								  *StructName(Struct), *DescribeText(Cursor))
							: FString::Printf(TEXT("missing ')' at the end of the %s value"), *StructName(Struct)));
				return nullptr;
			}
			Cursor = SkipWhitespace(Cursor + 1);
		}
	}

	// The outermost value ends at its own ')': one more right after it closes nothing.
	// What names the value in the message (a struct name, "array"), asked only for a message.
	template <typename FWhat>
	bool CheckNoExtraParenthesis(const FProperty* Property, const TCHAR* End, FWhat&& What, FOutputDevice* ErrorText)
	{
		if (*SkipWhitespace(End) == TEXT(')'))
		{
			Report(ErrorText, Property, FString::Printf(TEXT("too many ')' after the %s value"), *What()));
			return false;
		}
		return true;
	}
} // namespace

// =============================================================================================
// FProperty
// =============================================================================================
const TCHAR* FProperty::ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!Buffer || !Data)
	{
		return nullptr;
	}
	FImportPath::FRootScope Root(this);
	return ImportText_Internal(Buffer, Data, PortFlags, OwnerObject, ErrorText);
}

bool FProperty::ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags,
	UObject* ExportRootScope) const
{
	if (Data == Delta || !Identical(Data, Delta, uint32(PortFlags)))
	{
		ExportTextItem(ValueStr, Data, Delta, Parent, PortFlags, ExportRootScope);
		return true;
	}
	return false;
}

bool FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	return ExportText_Direct(ValueStr, ContainerPtrToValuePtr<void>(Data, Index),
		Delta ? ContainerPtrToValuePtr<void>(Delta, Index) : nullptr, Parent, PortFlags, ExportRootScope);
}

bool FProperty::ShouldPort(uint32 PortFlags) const
{
	if (GetSize() <= 0)
	{
		return false;
	}
	const bool bIncludesTransient = (PortFlags & (PPF_ParsingDefaultProperties | PPF_IncludeTransient)) != 0;
	if (HasAnyPropertyFlags(CPF_Deprecated) && !(PortFlags & (PPF_ParsingDefaultProperties | PPF_UseDeprecatedProperties)))
	{
		return false;
	}
	if (HasAnyPropertyFlags(CPF_Transient) && !bIncludesTransient)
	{
		return false;
	}
	// A copy (copy and paste, duplication) also leaves out what must not be duplicated.
	if ((PortFlags & PPF_Copy) && HasAnyPropertyFlags(CPF_DuplicateTransient | CPF_TextExportTransient)
		&& !bIncludesTransient)
	{
		return false;
	}
	if ((PortFlags & PPF_PropertyWindow) && !HasAnyPropertyFlags(CPF_Edit))
	{
		return false;
	}
	return true;
}

// =============================================================================================
// Numbers
// =============================================================================================
#define HOST_INTEGER_TEXT(TClass, TCpp)                                                                          \
	void TClass::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, \
		int32 PortFlags, UObject* ExportRootScope) const                                                         \
	{                                                                                                            \
		(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;                                \
		ExportIntegerText<TCpp>(ValueStr, PropertyValue);                                                        \
	}                                                                                                            \
	const TCHAR* TClass::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, \
		FOutputDevice* ErrorText) const                                                                          \
	{                                                                                                            \
		(void)PortFlags, (void)OwnerObject;                                                                      \
		return ImportIntegerText<TCpp>(this, Buffer, Data, ErrorText);                                           \
	}

HOST_INTEGER_TEXT(FInt8Property, int8)
HOST_INTEGER_TEXT(FInt16Property, int16)
HOST_INTEGER_TEXT(FIntProperty, int32)
HOST_INTEGER_TEXT(FInt64Property, int64)
HOST_INTEGER_TEXT(FUInt16Property, uint16)
HOST_INTEGER_TEXT(FUInt32Property, uint32)
HOST_INTEGER_TEXT(FUInt64Property, uint64)

#undef HOST_INTEGER_TEXT

#define HOST_FLOAT_TEXT(TClass, TCpp)                                                                            \
	void TClass::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, \
		int32 PortFlags, UObject* ExportRootScope) const                                                         \
	{                                                                                                            \
		(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;                                \
		AppendFloatingPoint(ValueStr, double(*static_cast<const TCpp*>(PropertyValue)));                         \
	}                                                                                                            \
	const TCHAR* TClass::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, \
		FOutputDevice* ErrorText) const                                                                          \
	{                                                                                                            \
		(void)PortFlags, (void)OwnerObject;                                                                      \
		return ImportFloatText<TCpp>(this, Buffer, Data, ErrorText);                                             \
	}

HOST_FLOAT_TEXT(FFloatProperty, float)
HOST_FLOAT_TEXT(FDoubleProperty, double)

#undef HOST_FLOAT_TEXT

void FByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)ExportRootScope;
	if (Enum)
	{
		ExportEnumeratorText(ValueStr, Enum, *static_cast<const uint8*>(PropertyValue), PortFlags);
	}
	else
	{
		ExportIntegerText<uint8>(ValueStr, PropertyValue);
	}
}

const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)PortFlags, (void)OwnerObject;
	if (!Enum)
	{
		return ImportIntegerText<uint8>(this, Buffer, Data, ErrorText);
	}
	int64 Value = 0;
	const TCHAR* End = ImportEnumeratorText(this, Enum, Buffer, Value, ErrorText);
	if (End)
	{
		if (Value < 0 || Value > 0xFF)
		{
			Report(ErrorText, this,
				FString::Printf(TEXT("value %lld of %s does not fit in a byte"), (long long)Value, *Enum->GetName()));
			return nullptr;
		}
		*static_cast<uint8*>(Data) = uint8(Value);
	}
	return End;
}

// =============================================================================================
// bool
// =============================================================================================
void FBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* FBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)PortFlags, (void)OwnerObject;
	const TCHAR* Start = SkipWhitespace(Buffer);
	const TCHAR* End = Start;
	while (IsIdentifierChar(*End))
	{
		++End;
	}
	if (!IsBareTokenChar(*End))
	{
		const int32 Len = int32(End - Start);
		auto IsWord = [Start, Len](const TCHAR* Word, int32 WordLen) {
			return Len == WordLen && FCString::Strnicmp(Start, Word, SIZE_T(Len)) == 0;
		};
		if (IsWord(TEXT("True"), 4) || IsWord(TEXT("Yes"), 3) || IsWord(TEXT("1"), 1))
		{
			SetPropertyValue(Data, true);
			return End;
		}
		if (IsWord(TEXT("False"), 5) || IsWord(TEXT("No"), 2) || IsWord(TEXT("0"), 1))
		{
			SetPropertyValue(Data, false);
			return End;
		}
	}
	Report(ErrorText, this,
		FString::Printf(TEXT("expected True, False, Yes, No, 1 or 0, found %s"), *DescribeText(Start)));
	return nullptr;
}

// =============================================================================================
// enum class
// =============================================================================================
void FEnumProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	if (!UnderlyingProp)
	{
		return;
	}
	if (!Enum)
	{
		UnderlyingProp->ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
		return;
	}
	ExportEnumeratorText(ValueStr, Enum, UnderlyingProp->GetSignedIntPropertyValue(PropertyValue), PortFlags);
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!UnderlyingProp)
	{
		Report(ErrorText, this, TEXT("enum property without an underlying integer property"));
		return nullptr;
	}
	if (!Enum)
	{
		return UnderlyingProp->ImportText(Buffer, Data, PortFlags, OwnerObject, ErrorText);
	}
	int64 Value = 0;
	const TCHAR* End = ImportEnumeratorText(this, Enum, Buffer, Value, ErrorText);
	if (End)
	{
		if (!UnderlyingProp->CanHoldValue(Value))
		{
			Report(ErrorText, this,
				FString::Printf(TEXT("value %lld of %s does not fit in %s"), (long long)Value, *Enum->GetName(),
					*UnderlyingProp->GetCPPType()));
			return nullptr;
		}
		UnderlyingProp->SetIntPropertyValue(Data, Value);
	}
	return End;
}

// =============================================================================================
// Strings, names, texts
// =============================================================================================
void FStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)ExportRootScope;
	const FString& Value = GetPropertyValue(PropertyValue);
	if (PortFlags & PPF_Delimited)
	{
		AppendQuoted(ValueStr, Value);
	}
	else
	{
		ValueStr += Value;
	}
}

const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)OwnerObject;
	FString Value;
	const TCHAR* End = ImportStringText(this, Buffer, PortFlags, Value, ErrorText);
	if (End)
	{
		*GetPropertyValuePtr(Data) = MoveTemp(Value);
	}
	return End;
}

void FNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)ExportRootScope;
	const FName& Value = GetPropertyValue(PropertyValue);
	if (!(PortFlags & PPF_Delimited))
	{
		Value.AppendString(ValueStr);
	}
	else if (Value.IsNone())
	{
		ValueStr += TEXT("\"\"");
	}
	else
	{
		AppendQuoted(ValueStr, Value.ToString());
	}
}

const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)OwnerObject;
	FString Value;
	const TCHAR* End = ImportStringText(this, Buffer, PortFlags, Value, ErrorText);
	if (End && Value.Len() >= NAME_SIZE)
	{
		// The engine's name table refuses such a name.
		Report(ErrorText, this,
			FString::Printf(TEXT("the name '%s...' is too long (%d characters; a name has at most %d)"), *Value.Left(32), Value.Len(), NAME_SIZE - 1));
		return nullptr;
	}
	if (End)
	{
		SetPropertyValue(Data, FName(Value));
	}
	return End;
}

void FTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;
	const FText& Value = GetPropertyValue(PropertyValue);
	const FString& Source = FTextInspector::GetDisplayString(Value);
	const TOptional<FString> Namespace = FTextInspector::GetNamespace(Value);
	const TOptional<FString> Key = FTextInspector::GetKey(Value);
	if (Namespace.IsSet() && Key.IsSet())
	{
		ValueStr += TEXT("NSLOCTEXT(");
		AppendQuoted(ValueStr, Namespace.GetValue());
		ValueStr += TEXT(", ");
		AppendQuoted(ValueStr, Key.GetValue());
		ValueStr += TEXT(", ");
		AppendQuoted(ValueStr, Source);
		ValueStr += TEXT(")");
	}
	else
	{
		// Texts without a key (culture invariant or made from a string) are not localized.
		ValueStr += TEXT("INVTEXT(");
		AppendQuoted(ValueStr, Source);
		ValueStr += TEXT(")");
	}
}

const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)OwnerObject;
	FText Value;
	const TCHAR* End = ImportTextValue(this, Buffer, PortFlags, Value, ErrorText);
	if (End)
	{
		SetPropertyValue(Data, Value);
	}
	return End;
}

// =============================================================================================
// Object references
// =============================================================================================
void FObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
	UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	const UObject* Object = GetObjectPropertyValue(PropertyValue);
	if (!Object)
	{
		ValueStr += TEXT("None");
		return;
	}
	// A default subobject of the object being exported goes by its name: it is recreated inside
	// the object on import, and found there.
	const bool bIsOwnSubobject = Parent && !Parent->HasAnyFlags(RF_ClassDefaultObject)
		&& Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter() == Parent;
	Object->GetClass()->GetFName().AppendString(ValueStr);
	ValueStr.AppendChar(TEXT('\''));
	// Class'Path', as the engine writes it; quoted only when the path holds a character that would
	// end the value early. The path goes straight into the text, and is moved out again in the rare
	// case it must be quoted.
	const int32 PathStart = ValueStr.Len();
	if (bIsOwnSubobject)
	{
		Object->AppendName(ValueStr);
	}
	else
	{
		AppendObjectExportPath(ValueStr, Object, Parent, ExportRootScope, PortFlags);
	}
	if ((PortFlags & PPF_Delimited) && PathNeedsQuotes(*ValueStr + PathStart, ValueStr.Len() - PathStart))
	{
		const FString Path = ValueStr.Mid(PathStart);
		ValueStr.LeftInline(PathStart, false);
		AppendQuoted(ValueStr, Path);
	}
	ValueStr.AppendChar(TEXT('\''));
}

bool FObjectPropertyBase::AllowObjectTypeReference(UObject* Other, FOutputDevice* ErrorText) const
{
	if (!Other || !PropertyClass || Other->IsA(PropertyClass))
	{
		return true;
	}
	Report(ErrorText, this,
		FString::Printf(TEXT("'%s' is a %s, not a %s: reference set to None"), *Other->GetPathName(),
			*Other->GetClass()->GetName(), *PropertyClass->GetName()));
	return false;
}

bool FClassProperty::AllowObjectTypeReference(UObject* Other, FOutputDevice* ErrorText) const
{
	if (!FObjectPropertyBase::AllowObjectTypeReference(Other, ErrorText))
	{
		return false;
	}
	const UClass* OtherClass = static_cast<const UClass*>(Other);
	if (Other && MetaClass && !OtherClass->IsChildOf(MetaClass))
	{
		Report(ErrorText, this,
			FString::Printf(TEXT("class '%s' is not a child of %s: reference set to None"), *Other->GetPathName(),
				*MetaClass->GetName()));
		return false;
	}
	return true;
}

const TCHAR* FObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
	UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FObjectReferenceText Reference;
	const TCHAR* End = ParseObjectReferenceText(this, Buffer, Reference, ErrorText);
	if (!End)
	{
		return nullptr;
	}
	if (IsNoneText(Reference.Path, Reference.PathLen))
	{
		SetObjectPropertyValue(Data, nullptr);
		return End;
	}
	// The class written before the path, when it is one we know ("StaticMesh", "/Script/Engine.StaticMesh").
	UClass* WrittenClass = FObjectReferenceResolver::FindWrittenClass(Reference.ClassName, Reference.ClassNameLen);
	FReusedReferenceRequest ReusedRequest;
	FObjectReferenceRequest& Request = ReusedRequest.Get();
	AssignParsedChars(Request.Path, Reference.Path, Reference.PathLen);
	AssignParsedChars(Request.ClassName, Reference.ClassName, Reference.ClassNameLen);
	Request.RequiredClass =
		WrittenClass && (!PropertyClass || WrittenClass->IsChildOf(PropertyClass)) ? WrittenClass : PropertyClass;
	Request.OwnerObject = OwnerObject;
	Request.PortFlags = PortFlags;
	Request.Property = this;
	UObject* Found = FObjectReferenceResolver::Resolve(Request);
	if (Found && WrittenClass && !Found->IsA(WrittenClass))
	{
		Report(ErrorText, this,
			FString::Printf(TEXT("'%s' is a %s, not a %s: reference set to None"), *Found->GetPathName(),
				*Found->GetClass()->GetName(), *WrittenClass->GetName()));
		Found = nullptr;
	}
	else if (Found && !AllowObjectTypeReference(Found, ErrorText))
	{
		Found = nullptr;
	}
	else if (!Found && (PortFlags & PPF_CheckReferences))
	{
		Report(ErrorText, this, FString::Printf(TEXT("unresolved reference to '%s'"), *Request.Path));
	}
	SetObjectPropertyValue(Data, Found);
	return End;
}

// =============================================================================================
// Structs
// =============================================================================================
void FStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
	UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (!Struct)
	{
		ValueStr += TEXT("()");
		return;
	}
	ExportStructText(Struct, ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!Struct)
	{
		Report(ErrorText, this, TEXT("struct property without a struct"));
		return nullptr;
	}
	FNestingScope Nesting(EDirection::Import);
	if (Nesting.IsTooDeep())
	{
		Report(ErrorText, this, FString::Printf(TEXT("values nest deeper than %d levels"), MaxNestingDepth));
		return nullptr;
	}
	// The outermost value is read into a copy that replaces the destination once all of it parsed;
	// values inside it are already inside that copy.
	TOptional<FStructInstance> Copy;
	void* Target = Data;
	if (Nesting.IsOutermost())
	{
		Copy.Emplace(Struct);
		Struct->CopyScriptStruct(Copy->Get(), Data);
		Target = Copy->Get();
	}
	const TCHAR* Start = SkipWhitespace(Buffer);
	const TCHAR* End = nullptr;
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	if (Ops && Ops->HasImportTextItem())
	{
		// The struct's own syntax first; the member syntax when it declines.
		const TCHAR* Cursor = Start;
		if (Ops->ImportTextItem(Cursor, Target, PortFlags, OwnerObject, ErrorText) && Cursor)
		{
			End = Cursor;
		}
		else if (Copy.IsSet())
		{
			Struct->CopyScriptStruct(Target, Data);
		}
	}
	if (!End)
	{
		End = ImportStructMembers(this, Struct, Start, Target, PortFlags, OwnerObject, ErrorText);
	}
	if (!End)
	{
		return nullptr;
	}
	if (Copy.IsSet())
	{
		if (!CheckNoExtraParenthesis(this, End, [this] { return StructName(Struct); }, ErrorText))
		{
			return nullptr;
		}
		Struct->CopyScriptStruct(Data, Target);
	}
	return End;
}

// =============================================================================================
// Arrays
// =============================================================================================
void FArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	FNestingScope Nesting(EDirection::Export);
	if (!Inner || Nesting.IsTooDeep())
	{
		if (Inner)
		{
			UE_LOG(LogProperty, Warning, TEXT("%s: array value nests deeper than %d levels; written as ()"), *GetName(),
				MaxNestingDepth);
		}
		ValueStr += TEXT("()");
		return;
	}
	FScriptArrayHelper Array(this, PropertyValue);
	const int32 Num = Array.Num();
	// Struct elements compare with a new instance (the state import starts each element from);
	// other elements with the default array's element at the same index.
	TOptional<FScriptArrayHelper> DefaultArray;
	if (DefaultValue)
	{
		DefaultArray.Emplace(this, DefaultValue);
	}
	const FStructProperty* StructInner = CastField<FStructProperty>(Inner);
	TOptional<FStructInstance> StructDefaults;
	if (StructInner && StructInner->Struct && Num > 0)
	{
		StructDefaults.Emplace(StructInner->Struct);
	}
	ValueStr.AppendChar(TEXT('('));
	for (int32 Index = 0; Index < Num; ++Index)
	{
		if (Index > 0)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		const void* ElementDefault = StructDefaults.IsSet() ? StructDefaults->Get()
			: (DefaultArray.IsSet() && Index < DefaultArray->Num()) ? (const void*)DefaultArray->GetRawPtr(Index)
																	: nullptr;
		Inner->ExportTextItem(ValueStr, Array.GetRawPtr(Index), ElementDefault, Parent, PortFlags | PPF_Delimited,
			ExportRootScope);
	}
	ValueStr.AppendChar(TEXT(')'));
}

const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!Inner || !ArrayOps)
	{
		Report(ErrorText, this, TEXT("array property without an element property"));
		return nullptr;
	}
	FNestingScope Nesting(EDirection::Import);
	if (Nesting.IsTooDeep())
	{
		Report(ErrorText, this, FString::Printf(TEXT("values nest deeper than %d levels"), MaxNestingDepth));
		return nullptr;
	}
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor != TEXT('('))
	{
		Report(ErrorText, this, FString::Printf(TEXT("expected '(' to start an array value, found %s"), *DescribeText(Cursor)));
		return nullptr;
	}
	TOptional<FArrayInstance> Copy;
	void* Target = Data;
	if (Nesting.IsOutermost())
	{
		Copy.Emplace(ArrayOps);
		Target = Copy->Get();
	}
	FScriptArrayHelper Array(this, Target);
	Array.EmptyValues();
	Cursor = SkipWhitespace(Cursor + 1);
	if (*Cursor == TEXT(')'))
	{
		++Cursor;
	}
	else
	{
		for (;;)
		{
			const int32 Index = Array.AddValue();
			{
				FImportPath::FSegmentScope Segment(nullptr, Index);
				Cursor = Inner->ImportText(Cursor, Array.GetRawPtr(Index), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
			}
			if (!Cursor)
			{
				return nullptr;
			}
			Cursor = SkipWhitespace(Cursor);
			if (*Cursor == TEXT(')'))
			{
				++Cursor;
				break;
			}
			if (*Cursor != TEXT(','))
			{
				Report(ErrorText, this,
					*Cursor ? FString::Printf(TEXT("expected ',' or ')' after element %d of the array, found %s"), Index,
								  *DescribeText(Cursor))
							: FString(TEXT("missing ')' at the end of the array value")));
				return nullptr;
			}
			Cursor = SkipWhitespace(Cursor + 1);
		}
	}
	if (Copy.IsSet())
	{
		if (!CheckNoExtraParenthesis(this, Cursor, [] { return FString(TEXT("array")); }, ErrorText))
		{
			return nullptr;
		}
		ArrayOps->Assign(Data, Target);
	}
	return Cursor;
}

// =============================================================================================
// Import problems
// =============================================================================================
namespace
{
	// Asked around every imported line and struct member: initial exec, a plain thread-pointer access.
	thread_local int32 GNumUnknownEnumerators __attribute__((tls_model("initial-exec"))) = 0;
}

int32 FPropertyImportProblems::GetNumUnknownEnumerators()
{
	return GNumUnknownEnumerators;
}

void FPropertyImportProblems::Reset()
{
	GNumUnknownEnumerators = 0;
}

void FPropertyImportProblems::NoteUnknownEnumerator()
{
	++GNumUnknownEnumerators;
}
