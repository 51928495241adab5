// Text export and import of property values (ExportTextItem / ImportText_Internal of every
// property kind), in the engine's syntax: numbers, True/False, enumerators by name, quoted strings
// and names, structs "(A=1,B=2)", arrays "(1,2)", object references Class'"Path"' or None.
#include "UObject/UnrealType.h"

#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

#include <cerrno>
#include <cstdlib>

namespace
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer)
	{
		while (Buffer && FChar::IsWhitespace(*Buffer))
		{
			++Buffer;
		}
		return Buffer;
	}

	void ReportError(FOutputDevice* ErrorText, const FProperty* Property, const FString& Message)
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: %s"), *Property->GetName(), *Message);
		}
	}

	// "text" with \" \\ \n \t \r escaped.
	FString QuoteString(const FString& Value)
	{
		FString Result(TEXT("\""));
		for (const TCHAR Char : Value)
		{
			switch (Char)
			{
			case TEXT('"'): Result += TEXT("\\\""); break;
			case TEXT('\\'): Result += TEXT("\\\\"); break;
			case TEXT('\n'): Result += TEXT("\\n"); break;
			case TEXT('\t'): Result += TEXT("\\t"); break;
			case TEXT('\r'): Result += TEXT("\\r"); break;
			default: Result.AppendChar(Char);
			}
		}
		Result += TEXT("\"");
		return Result;
	}

	// Reads a quoted string at Buffer (which points at the opening quote); null if unterminated.
	const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& Out)
	{
		Out.Empty();
		++Buffer;
		while (*Buffer && *Buffer != TEXT('"'))
		{
			if (*Buffer == TEXT('\\') && Buffer[1])
			{
				++Buffer;
				switch (*Buffer)
				{
				case TEXT('n'): Out.AppendChar(TEXT('\n')); break;
				case TEXT('t'): Out.AppendChar(TEXT('\t')); break;
				case TEXT('r'): Out.AppendChar(TEXT('\r')); break;
				default: Out.AppendChar(*Buffer);
				}
			}
			else
			{
				Out.AppendChar(*Buffer);
			}
			++Buffer;
		}
		return *Buffer == TEXT('"') ? Buffer + 1 : nullptr;
	}

	bool IsTokenChar(TCHAR Char)
	{
		return Char && !FChar::IsWhitespace(Char) && Char != TEXT(',') && Char != TEXT(')') && Char != TEXT('(')
			&& Char != TEXT('=') && Char != TEXT('"');
	}

	// A bare token up to the next delimiter.
	const TCHAR* ReadToken(const TCHAR* Buffer, FString& Out)
	{
		Out.Empty();
		while (IsTokenChar(*Buffer))
		{
			Out.AppendChar(*Buffer++);
		}
		return Buffer;
	}

	// A string value: quoted (escapes decoded), a bare token inside a delimited list, or the rest of
	// the text otherwise.
	const TCHAR* ReadStringValue(const TCHAR* Buffer, int32 PortFlags, FString& Out)
	{
		if (*Buffer == TEXT('"'))
		{
			return ReadQuoted(Buffer, Out);
		}
		if (PortFlags & PPF_Delimited)
		{
			return ReadToken(Buffer, Out);
		}
		Out = Buffer;
		return Buffer + Out.Len();
	}

	// Skips one value (balanced parentheses and quotes) up to the ',' or ')' that ends it.
	const TCHAR* SkipValue(const TCHAR* Buffer)
	{
		int32 Depth = 0;
		while (*Buffer)
		{
			if (*Buffer == TEXT('"'))
			{
				FString Ignored;
				const TCHAR* After = ReadQuoted(Buffer, Ignored);
				if (!After)
				{
					return nullptr;
				}
				Buffer = After;
				continue;
			}
			if (*Buffer == TEXT('('))
			{
				++Depth;
			}
			else if (*Buffer == TEXT(')'))
			{
				if (Depth == 0)
				{
					return Buffer;
				}
				--Depth;
			}
			else if (*Buffer == TEXT(',') && Depth == 0)
			{
				return Buffer;
			}
			++Buffer;
		}
		return Depth == 0 ? Buffer : nullptr;
	}

	template <typename T>
	const TCHAR* ImportInteger(const FProperty* Property, const TCHAR* Buffer, void* Data, FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		TCHAR* End = nullptr;
		errno = 0;
		T Value;
		if constexpr (std::is_signed<T>::value)
		{
			Value = (T)std::strtoll(Start, &End, 0);
		}
		else
		{
			Value = (T)std::strtoull(Start, &End, 0);
		}
		if (End == Start)
		{
			ReportError(ErrorText, Property, FString::Printf(TEXT("'%s' is not a number"), Start));
			return nullptr;
		}
		*static_cast<T*>(Data) = Value;
		return End;
	}

	template <typename T>
	const TCHAR* ImportFloat(const FProperty* Property, const TCHAR* Buffer, void* Data, FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		TCHAR* End = nullptr;
		const double Value = std::strtod(Start, &End);
		if (End == Start)
		{
			ReportError(ErrorText, Property, FString::Printf(TEXT("'%s' is not a number"), Start));
			return nullptr;
		}
		if (*End == TEXT('f') || *End == TEXT('F'))
		{
			++End;
		}
		*static_cast<T*>(Data) = (T)Value;
		return End;
	}

	// Enumerator text for a value: the short name, "(INVALID)" for values without one and for the
	// hidden _MAX (unless copying).
	FString EnumValueText(const UEnum* Enum, int64 Value, int32 PortFlags)
	{
		const bool bIsValid = Enum->IsValidEnumValue(Value);
		const bool bIsMax = Value == Enum->GetMaxEnumValue();
		if (bIsValid && (!bIsMax || (PortFlags & PPF_Copy)))
		{
			return Enum->GetNameStringByValue(Value);
		}
		return TEXT("(INVALID)");
	}

	// An enumerator by short or full name, or a number; null and a warning for an unknown name.
	const TCHAR* ImportEnumValue(const FProperty* Property, const UEnum* Enum, const TCHAR* Buffer, int64& OutValue,
		FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		FString Token;
		const TCHAR* End = ReadToken(Start, Token);
		if (Token.IsEmpty())
		{
			ReportError(ErrorText, Property, TEXT("missing enumerator"));
			return nullptr;
		}
		const int64 ByName = Enum->GetValueByNameString(Token);
		if (ByName != INDEX_NONE || Enum->GetIndexByNameString(Token) != INDEX_NONE)
		{
			OutValue = ByName;
			return End;
		}
		TCHAR* NumberEnd = nullptr;
		const long long Number = std::strtoll(*Token, &NumberEnd, 0);
		if (NumberEnd && *NumberEnd == 0 && NumberEnd != *Token)
		{
			OutValue = Number;
			return End;
		}
		ReportError(ErrorText, Property,
			FString::Printf(TEXT("there is an enum property of type '%s' with an invalid value of '%s'"), *Enum->GetName(),
				*Token));
		return nullptr;
	}

	FString ObjectReferenceText(const UObject* Object)
	{
		if (!Object)
		{
			return TEXT("None");
		}
		return FString::Printf(TEXT("%s'\"%s\"'"), *Object->GetClass()->GetName(), *Object->GetPathName());
	}

	// The object a path names: inside the import context's outers first, then as a full path, then in
	// any package.
	UObject* ResolveObjectPath(const FString& Path, UObject* OwnerObject)
	{
		for (UObject* Scope = OwnerObject; Scope; Scope = Scope->GetOuter())
		{
			if (UObject* Found = StaticFindObject(nullptr, Scope, *Path))
			{
				return Found;
			}
		}
		if (UObject* Found = StaticFindObject(nullptr, nullptr, *Path))
		{
			return Found;
		}
		return StaticFindObject(nullptr, ANY_PACKAGE, *Path);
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
	return ImportText_Internal(Buffer, Data, PortFlags, OwnerObject, ErrorText);
}

bool FProperty::ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags,
	UObject* ExportRootScope) const
{
	if (Data == Delta || !Identical(Data, Delta, PortFlags))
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

// =============================================================================================
// Numbers
// =============================================================================================
#define HOST_NUMERIC_TEXT(TClass, TCpp, Format, Cast, Importer)                                                    \
	void TClass::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, \
		int32 PortFlags, UObject* ExportRootScope) const                                                         \
	{                                                                                                            \
		(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;                                \
		ValueStr += FString::Printf(TEXT(Format), (Cast)(*static_cast<const TCpp*>(PropertyValue)));             \
	}                                                                                                            \
	const TCHAR* TClass::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, \
		FOutputDevice* ErrorText) const                                                                          \
	{                                                                                                            \
		(void)PortFlags, (void)OwnerObject;                                                                      \
		return Importer<TCpp>(this, Buffer, Data, ErrorText);                                                    \
	}

HOST_NUMERIC_TEXT(FInt8Property, int8, "%d", int, ImportInteger)
HOST_NUMERIC_TEXT(FInt16Property, int16, "%d", int, ImportInteger)
HOST_NUMERIC_TEXT(FIntProperty, int32, "%d", int, ImportInteger)
HOST_NUMERIC_TEXT(FInt64Property, int64, "%lld", long long, ImportInteger)
HOST_NUMERIC_TEXT(FUInt16Property, uint16, "%u", unsigned, ImportInteger)
HOST_NUMERIC_TEXT(FUInt32Property, uint32, "%u", unsigned, ImportInteger)
HOST_NUMERIC_TEXT(FUInt64Property, uint64, "%llu", unsigned long long, ImportInteger)
HOST_NUMERIC_TEXT(FFloatProperty, float, "%f", double, ImportFloat)
HOST_NUMERIC_TEXT(FDoubleProperty, double, "%f", double, ImportFloat)

#undef HOST_NUMERIC_TEXT

void FByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)ExportRootScope;
	const uint8 Value = *static_cast<const uint8*>(PropertyValue);
	if (Enum)
	{
		ValueStr += EnumValueText(Enum, Value, PortFlags);
	}
	else
	{
		ValueStr += FString::Printf(TEXT("%u"), unsigned(Value));
	}
}

const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)PortFlags, (void)OwnerObject;
	if (!Enum)
	{
		return ImportInteger<uint8>(this, Buffer, Data, ErrorText);
	}
	int64 Value = 0;
	const TCHAR* End = ImportEnumValue(this, Enum, Buffer, Value, ErrorText);
	if (End)
	{
		*static_cast<uint8*>(Data) = (uint8)Value;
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
	FString Token;
	const TCHAR* End = ReadToken(SkipWhitespace(Buffer), Token);
	if (Token == TEXT("True") || Token == TEXT("Yes") || Token == TEXT("1"))
	{
		SetPropertyValue(Data, true);
		return End;
	}
	if (Token == TEXT("False") || Token == TEXT("No") || Token == TEXT("0"))
	{
		SetPropertyValue(Data, false);
		return End;
	}
	ReportError(ErrorText, this, FString::Printf(TEXT("'%s' is not a bool"), *Token));
	return nullptr;
}

// =============================================================================================
// enum class
// =============================================================================================
void FEnumProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	if (!Enum || !UnderlyingProp)
	{
		if (UnderlyingProp)
		{
			UnderlyingProp->ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
		}
		return;
	}
	ValueStr += EnumValueText(Enum, UnderlyingProp->GetSignedIntPropertyValue(PropertyValue), PortFlags);
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!UnderlyingProp)
	{
		return nullptr;
	}
	if (!Enum)
	{
		return UnderlyingProp->ImportText(Buffer, Data, PortFlags, OwnerObject, ErrorText);
	}
	int64 Value = 0;
	const TCHAR* End = ImportEnumValue(this, Enum, Buffer, Value, ErrorText);
	if (End)
	{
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
	ValueStr += (PortFlags & PPF_Delimited) ? QuoteString(Value) : Value;
}

const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)OwnerObject;
	FString Value;
	const TCHAR* End = ReadStringValue(Buffer, PortFlags, Value);
	if (!End)
	{
		ReportError(ErrorText, this, TEXT("unterminated string"));
		return nullptr;
	}
	SetPropertyValue(Data, Value);
	return End;
}

void FNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)ExportRootScope;
	const FName& Value = GetPropertyValue(PropertyValue);
	if (PortFlags & PPF_Delimited)
	{
		ValueStr += Value.IsNone() ? FString(TEXT("\"\"")) : QuoteString(Value.ToString());
	}
	else
	{
		ValueStr += Value.ToString();
	}
}

const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)OwnerObject;
	FString Value;
	const TCHAR* End = ReadStringValue(Buffer, PortFlags, Value);
	if (!End)
	{
		ReportError(ErrorText, this, TEXT("unterminated name"));
		return nullptr;
	}
	SetPropertyValue(Data, FName(*Value));
	return End;
}

void FTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)ExportRootScope;
	const FString Value = GetPropertyValue(PropertyValue).ToString();
	ValueStr += (PortFlags & PPF_Delimited) ? QuoteString(Value) : Value;
}

const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)OwnerObject;
	const TCHAR* Start = SkipWhitespace(Buffer);
	// NSLOCTEXT("Namespace", "Key", "Source"), LOCTEXT("Key", "Source"), INVTEXT("Source"): the
	// last string is the text.
	const bool bIsMacro = FCString::Strncmp(Start, TEXT("NSLOCTEXT("), 10) == 0
		|| FCString::Strncmp(Start, TEXT("LOCTEXT("), 8) == 0 || FCString::Strncmp(Start, TEXT("INVTEXT("), 8) == 0;
	if (bIsMacro)
	{
		const TCHAR* Cursor = Start;
		while (*Cursor != TEXT('('))
		{
			++Cursor;
		}
		++Cursor;
		FString Last;
		for (;;)
		{
			Cursor = SkipWhitespace(Cursor);
			if (*Cursor != TEXT('"') || !(Cursor = ReadQuoted(Cursor, Last)))
			{
				ReportError(ErrorText, this, TEXT("malformed text literal"));
				return nullptr;
			}
			Cursor = SkipWhitespace(Cursor);
			if (*Cursor == TEXT(','))
			{
				++Cursor;
				continue;
			}
			if (*Cursor == TEXT(')'))
			{
				SetPropertyValue(Data, FText::FromString(Last));
				return Cursor + 1;
			}
			ReportError(ErrorText, this, TEXT("malformed text literal"));
			return nullptr;
		}
	}
	FString Value;
	const TCHAR* End = ReadStringValue(Start, PortFlags, Value);
	if (!End)
	{
		ReportError(ErrorText, this, TEXT("unterminated text"));
		return nullptr;
	}
	SetPropertyValue(Data, FText::FromString(Value));
	return End;
}

// =============================================================================================
// Object references
// =============================================================================================
void FObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
	UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;
	ValueStr += ObjectReferenceText(GetObjectPropertyValue(PropertyValue));
}

bool FObjectPropertyBase::AllowObjectTypeReference(UObject* Other, FOutputDevice* ErrorText) const
{
	if (!Other || !PropertyClass || Other->IsA(PropertyClass))
	{
		return true;
	}
	ReportError(ErrorText, this,
		FString::Printf(TEXT("%s is not a %s"), *Other->GetFullName(), *PropertyClass->GetName()));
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
		ReportError(ErrorText, this,
			FString::Printf(TEXT("%s is not a child class of %s"), *Other->GetPathName(), *MetaClass->GetName()));
		return false;
	}
	return true;
}

const TCHAR* FObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
	UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	FString Path;
	if (*Cursor == TEXT('"'))
	{
		Cursor = ReadQuoted(Cursor, Path);
	}
	else
	{
		// A path token may hold '.', ':', '/' and a quoted part after Class'.
		FString Token;
		while (*Cursor && !FChar::IsWhitespace(*Cursor) && *Cursor != TEXT(',') && *Cursor != TEXT(')')
			&& *Cursor != TEXT('\''))
		{
			Token.AppendChar(*Cursor++);
		}
		if (*Cursor == TEXT('\''))
		{
			// Class'Path' or Class'"Path"'.
			++Cursor;
			if (*Cursor == TEXT('"'))
			{
				Cursor = ReadQuoted(Cursor, Path);
			}
			else
			{
				while (*Cursor && *Cursor != TEXT('\''))
				{
					Path.AppendChar(*Cursor++);
				}
			}
			if (!Cursor || *Cursor != TEXT('\''))
			{
				ReportError(ErrorText, this, TEXT("unterminated object reference"));
				return nullptr;
			}
			++Cursor;
		}
		else
		{
			Path = Token;
		}
	}
	if (!Cursor)
	{
		ReportError(ErrorText, this, TEXT("unterminated object reference"));
		return nullptr;
	}
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		SetObjectPropertyValue(Data, nullptr);
		return Cursor;
	}
	UObject* Found = ResolveObjectPath(Path, OwnerObject);
	if (Found && !AllowObjectTypeReference(Found, ErrorText))
	{
		Found = nullptr;
	}
	if (!Found && (PortFlags & PPF_CheckReferences))
	{
		ReportError(ErrorText, this, FString::Printf(TEXT("unresolved reference to '%s'"), *Path));
	}
	SetObjectPropertyValue(Data, Found);
	return Cursor;
}

// =============================================================================================
// Structs
// =============================================================================================
void FStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
	UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (!Struct)
	{
		return;
	}
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	if (Ops && Ops->HasExportTextItem()
		&& Ops->ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope))
	{
		return;
	}
	// Atomic structs are written whole: comparing each member with itself exports it.
	const void* Defaults = (Struct->StructFlags & STRUCT_Atomic) ? PropertyValue : DefaultValue;
	int32 Count = 0;
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Transient) && !(PortFlags & PPF_IncludeTransient))
		{
			continue;
		}
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			FString InnerValue;
			if (It->ExportText_InContainer(Index, InnerValue, PropertyValue, Defaults, Parent, PortFlags | PPF_Delimited,
					ExportRootScope))
			{
				ValueStr += Count++ == 0 ? TEXT("(") : TEXT(",");
				ValueStr += It->ArrayDim == 1 ? FString::Printf(TEXT("%s="), *It->GetName())
											  : FString::Printf(TEXT("%s[%d]="), *It->GetName(), Index);
				ValueStr += InnerValue;
			}
		}
	}
	ValueStr += Count > 0 ? TEXT(")") : TEXT("()");
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!Struct)
	{
		return nullptr;
	}
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	if (Ops && Ops->HasImportTextItem())
	{
		const TCHAR* Cursor = Buffer;
		if (Ops->ImportTextItem(Cursor, Data, PortFlags, OwnerObject, ErrorText))
		{
			return Cursor;
		}
	}
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor != TEXT('('))
	{
		ReportError(ErrorText, this, TEXT("missing opening parenthesis"));
		return nullptr;
	}
	++Cursor;
	for (;;)
	{
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(')'))
		{
			return Cursor + 1;
		}
		if (!*Cursor)
		{
			ReportError(ErrorText, this, TEXT("missing closing parenthesis"));
			return nullptr;
		}
		FString MemberName;
		Cursor = ReadToken(Cursor, MemberName);
		int32 ArrayIndex = 0;
		int32 Bracket = INDEX_NONE;
		if (MemberName.FindChar(TEXT('['), Bracket))
		{
			ArrayIndex = FCString::Atoi(*MemberName + Bracket + 1);
			MemberName.LeftInline(Bracket);
		}
		Cursor = SkipWhitespace(Cursor);
		if (MemberName.IsEmpty() || *Cursor != TEXT('='))
		{
			ReportError(ErrorText, this, TEXT("expected Name=Value"));
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor + 1);
		FProperty* Member = Struct->FindPropertyByName(FName(*MemberName));
		if (!Member || ArrayIndex < 0 || ArrayIndex >= Member->ArrayDim)
		{
			ReportError(ErrorText, this, FString::Printf(TEXT("unknown property '%s' in %s"), *MemberName, *Struct->GetName()));
			Cursor = SkipValue(Cursor);
		}
		else
		{
			Cursor = Member->ImportText(Cursor, Member->ContainerPtrToValuePtr<void>(Data, ArrayIndex),
				PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		}
		if (!Cursor)
		{
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(','))
		{
			++Cursor;
		}
		else if (*Cursor != TEXT(')'))
		{
			ReportError(ErrorText, this, TEXT("missing comma"));
			return nullptr;
		}
	}
}

// =============================================================================================
// Arrays
// =============================================================================================
void FArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptArrayHelper Array(this, PropertyValue);
	const int32 DefaultNum = DefaultValue ? FScriptArrayHelper(this, DefaultValue).Num() : 0;
	const FStructProperty* StructInner = CastField<FStructProperty>(Inner);
	// Struct elements without a default counterpart compare with a default instance.
	uint8* StructDefaults = nullptr;
	if (StructInner && StructInner->Struct)
	{
		StructDefaults = static_cast<uint8*>(
			FMemory::Malloc(StructInner->Struct->GetStructureSize(), StructInner->Struct->GetMinAlignment()));
		StructInner->InitializeValue(StructDefaults);
	}
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		const void* ElementDefault =
			Index < DefaultNum ? FScriptArrayHelper(this, DefaultValue).GetRawPtr(Index) : (const void*)StructDefaults;
		Inner->ExportTextItem(ValueStr, Array.GetRawPtr(Index), ElementDefault, Parent, PortFlags | PPF_Delimited,
			ExportRootScope);
	}
	ValueStr += TEXT(")");
	if (StructDefaults)
	{
		StructInner->DestroyValue(StructDefaults);
		FMemory::Free(StructDefaults);
	}
}

const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor != TEXT('('))
	{
		ReportError(ErrorText, this, TEXT("missing opening parenthesis"));
		return nullptr;
	}
	++Cursor;
	FScriptArrayHelper Array(this, Data);
	Array.EmptyValues();
	for (;;)
	{
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(')'))
		{
			return Cursor + 1;
		}
		if (!*Cursor)
		{
			ReportError(ErrorText, this, TEXT("missing closing parenthesis"));
			return nullptr;
		}
		const int32 Index = Array.AddValue();
		Cursor = Inner->ImportText(Cursor, Array.GetRawPtr(Index), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		if (!Cursor)
		{
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(','))
		{
			++Cursor;
		}
		else if (*Cursor != TEXT(')'))
		{
			ReportError(ErrorText, this, TEXT("missing comma"));
			return nullptr;
		}
	}
}
