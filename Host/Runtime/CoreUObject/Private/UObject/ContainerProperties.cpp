// TMap, TSet and TWeakObjectPtr properties: layout, comparison and their text
// ("((Key, Value),(Key, Value))", "(A,B)", and a weak reference written as a hard one).
#include "UObject/UnrealType.h"

#include "Logging/LogMacros.h"
#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "Host/PropertyValueOnScope.h"

#include "ContainerValueOps.h"
#include "PropertyTextSyntax.h"

using namespace PropertyTextSyntax;

IMPLEMENT_FIELD(FMapProperty)
IMPLEMENT_FIELD(FSetProperty)
IMPLEMENT_FIELD(FWeakObjectProperty)
IMPLEMENT_FIELD(FSoftObjectProperty)
IMPLEMENT_FIELD(FSoftClassProperty)
IMPLEMENT_FIELD(FInterfaceProperty)

namespace
{
	// "<Inner>" (with a space before a closing '>' of the inner type), as arrays write it.
	FString TemplateArgument(const FProperty* Inner, uint32 CPPExportFlags)
	{
		// Some types return their template part through the extended text instead of the main one;
		// both are joined here to get the full name.
		FString InnerExtendedText;
		FString Text = Inner->GetCPPType(&InnerExtendedText, CPPExportFlags) + InnerExtendedText;
		return Text;
	}

	// A set of weak references without a class has the inner type TWeakObjectPtr<UObject>, so the
	// result is <TWeakObjectPtr<UObject> >, with a space between the brackets.
	FString CloseTemplate(const FString& Text)
	{
		return Text.EndsWith(TEXT(">")) ? Text + TEXT(" >") : Text + TEXT(">");
	}
} // namespace

// =============================================================================================
// FMapProperty
// =============================================================================================
FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags, const FScriptMapOps* InMapOps)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, MapOps(InMapOps)
{
	// The size comes from the native map type behind the operations. It is also the stride between
	// the elements of a fixed array in the copy, initialise and destroy methods below.
	if (MapOps)
	{
		ElementSize = MapOps->Size;
	}
}

// The map property owns its key and value properties, which reached it through AddCppProperty.
FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

// The order of calls gives the roles: the first property becomes the key, the next the value. A
// further call replaces the value and deletes the former one, while the key stays.
void FMapProperty::AddCppProperty(FProperty* Property)
{
	if (!KeyProp)
	{
		KeyProp = Property;
	}
	else
	{
		delete ValueProp;
		ValueProp = Property;
	}
}

int32 FMapProperty::GetMinAlignment() const
{
	// Without operations the alignment of a pointer stands in, as there is no native type to ask.
	return MapOps ? MapOps->Alignment : (int32)alignof(void*);
}

FString FMapProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// The template part is written just when the caller asks for it and both inner properties are
	// there; otherwise the text behind ExtendedTypeText is left as it was.
	if (ExtendedTypeText && KeyProp && ValueProp)
	{
		*ExtendedTypeText = CloseTemplate(TEXT("<") + TemplateArgument(KeyProp, CPPExportFlags) + TEXT(", ")
			+ TemplateArgument(ValueProp, CPPExportFlags));
	}
	return TEXT("TMap");
}

FString FMapProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText = KeyProp && ValueProp ? KeyProp->GetCPPType() + TEXT(",") + ValueProp->GetCPPType() : FString();
	return TEXT("TMAP");
}

bool FMapProperty::SameType(const FProperty* Other) const
{
	if (!FProperty::SameType(Other))
	{
		return false;
	}
	// The cast relies on the base check above having established that Other is the same kind of
	// property. Two maps without inner properties do not count as the same type.
	const FMapProperty* OtherMap = static_cast<const FMapProperty*>(Other);
	return KeyProp && ValueProp && OtherMap->KeyProp && OtherMap->ValueProp && KeyProp->SameType(OtherMap->KeyProp)
		&& ValueProp->SameType(OtherMap->ValueProp);
}

bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptMapHelper MapA(this, A);
	if (!B)
	{
		// A null B stands for an empty map.
		return MapA.Num() == 0;
	}
	FScriptMapHelper MapB(this, B);
	// Equal counts let the loop below go one way: keys are unique, so when each key of A is found
	// in B, B has no key left over.
	if (MapA.Num() != MapB.Num())
	{
		return false;
	}
	// Same keys with identical values, in any order.
	for (int32 Index = 0; Index < MapA.GetMaxIndex(); ++Index)
	{
		// Indices run up to GetMaxIndex and may contain free slots, so they are not a count of
		// pairs and each one needs this check before its pointers are taken.
		if (!MapA.IsValidIndex(Index))
		{
			continue;
		}
		const uint8* OtherValue = MapB.FindValueFromHash(MapA.GetKeyPtr(Index));
		if (!OtherValue || !ValueProp->Identical(MapA.GetValuePtr(Index), OtherValue, PortFlags))
		{
			return false;
		}
	}
	return true;
}

void FMapProperty::GetInnerFields(TArray<FField*>& OutFields)
{
	if (KeyProp)
	{
		OutFields.Add(KeyProp);
	}
	if (ValueProp)
	{
		OutFields.Add(ValueProp);
	}
}

void FMapProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	ContainerValueOps::AssignEach(MapOps, Dest, Src, Count, ElementSize);
}

void FMapProperty::InitializeValueInternal(void* Dest) const
{
	// Initialising and destroying cover the whole fixed array of ArrayDim maps, while
	// CopyValuesInternal takes its count from the caller.
	ContainerValueOps::ConstructEach(MapOps, Dest, ArrayDim, ElementSize);
}

void FMapProperty::DestroyValueInternal(void* Dest) const
{
	ContainerValueOps::DestructEach(MapOps, Dest, ArrayDim, ElementSize);
}

void FMapProperty::ClearValueInternal(void* Data) const
{
	MapOps->Empty(Data);
}

// Writes pairs in slot order, so equal maps filled in a different order can give different text.
// Two pairs look like ((A, 1),(B, 2)), an empty map like ().
void FMapProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	// Counts how deep values are nested for as long as this call runs. Past the limit, or without
	// inner properties, an empty value is written, so the text stays well formed for the import.
	FNestingScope Nesting(FNestingScope::EDirection::Export);
	if (!KeyProp || !ValueProp || Nesting.IsTooDeep())
	{
		ValueStr += TEXT("()");
		return;
	}
	FScriptMapHelper Map(this, PropertyValue);
	TOptional<FScriptMapHelper> DefaultMap;
	if (DefaultValue)
	{
		DefaultMap.Emplace(this, DefaultValue);
	}
	// A struct value without a value for its key in the default map compares with the struct's defaults.
	TOptional<FPropertyValueOnScope> ValueDefaults;
	if (CastField<FStructProperty>(ValueProp) && Map.Num() > 0)
	{
		// One default value is built for the whole loop, and just when there is a pair that could
		// need it.
		ValueDefaults.Emplace(ValueProp);
	}
	ValueStr.AppendChar(TEXT('('));
	bool bFirst = true;
	for (int32 Index = 0; Index < Map.GetMaxIndex(); ++Index)
	{
		if (!Map.IsValidIndex(Index))
		{
			continue;
		}
		if (!bFirst)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		bFirst = false;
		const uint8* DefaultForKey = DefaultMap.IsSet() ? DefaultMap->FindValueFromHash(Map.GetKeyPtr(Index)) : nullptr;
		// The value under the same key in the default map comes first, then the struct's own
		// defaults, then none. Null means there is nothing to compare with.
		const void* ValueDefault = DefaultForKey ? (const void*)DefaultForKey : ValueDefaults.IsSet() ? ValueDefaults->Get() : nullptr;
		ValueStr.AppendChar(TEXT('('));
		// The key gets no default to compare with. PPF_Delimited tells the inner property that its
		// text stands among separators, so that it can be read back from between them.
		KeyProp->ExportTextItem(ValueStr, Map.GetKeyPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(", ");
		ValueProp->ExportTextItem(ValueStr, Map.GetValuePtr(Index), ValueDefault, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr.AppendChar(TEXT(')'));
	}
	ValueStr.AppendChar(TEXT(')'));
}

// Reads the text written by ExportTextItem with a single cursor that each inner import moves on.
// Returns the position after the closing bracket, or null after reporting an error. Whitespace is
// allowed between the parts.
const TCHAR* FMapProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!KeyProp || !ValueProp || !MapOps)
	{
		Report(ErrorText, this, TEXT("map property without key and value properties"));
		return nullptr;
	}
	FNestingScope Nesting(FNestingScope::EDirection::Import);
	if (Nesting.IsTooDeep())
	{
		Report(ErrorText, this, FString::Printf(TEXT("values nest deeper than %d levels"), MaxNestingDepth));
		return nullptr;
	}
	FScriptMapHelper Map(this, Data);
	// The map is emptied before the first character is checked, so text that does not start with a
	// bracket also clears the former content.
	Map.EmptyValues();
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor != TEXT('('))
	{
		Report(ErrorText, this, FString::Printf(TEXT("expected '(' to start a map value, found %s"), *DescribeText(Cursor)));
		return nullptr;
	}
	// Any error leaves the map empty.
	const auto Fail = [&Map](const TCHAR*) -> const TCHAR* {
		Map.EmptyValues();
		return nullptr;
	};
	Cursor = SkipWhitespace(Cursor + 1);
	if (*Cursor == TEXT(')'))
	{
		return Cursor + 1;
	}
	// One temporary key serves all pairs. It is cleared before each import, so that a key text
	// naming just some members of a struct does not take over the rest from the previous key.
	FPropertyValueOnScope Key(KeyProp);
	for (int32 PairIndex = 0;; ++PairIndex)
	{
		if (*Cursor != TEXT('('))
		{
			Report(ErrorText, this,
				FString::Printf(TEXT("expected '(' to start pair %d of the map, found %s"), PairIndex, *DescribeText(Cursor)));
			return Fail(Cursor);
		}
		KeyProp->ClearValue(Key.Get());
		Cursor = KeyProp->ImportText(SkipWhitespace(Cursor + 1), Key.Get(), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		if (!Cursor)
		{
			return Fail(Cursor);
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor != TEXT(','))
		{
			Report(ErrorText, this,
				FString::Printf(TEXT("expected ',' after the key of pair %d of the map, found %s"), PairIndex, *DescribeText(Cursor)));
			return Fail(Cursor);
		}
		Cursor = SkipWhitespace(Cursor + 1);
		// The key has to be complete before it is looked up or added, as its place in the map
		// depends on its value. That is why it is read into a temporary, while the value is read
		// straight into the map.
		if (Map.FindMapIndexWithKey(Key.Get()) != INDEX_NONE)
		{
			// A repeated key: the first pair stays; the value is read and dropped.
			FPropertyValueOnScope Dropped(ValueProp);
			Cursor = ValueProp->ImportText(Cursor, Dropped.Get(), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		}
		else
		{
			Cursor = ValueProp->ImportText(Cursor, Map.FindOrAdd(Key.Get()), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		}
		// Covers both branches: a dropped value with broken text fails the import just like a
		// stored one.
		if (!Cursor)
		{
			return Fail(Cursor);
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor != TEXT(')'))
		{
			Report(ErrorText, this,
				FString::Printf(TEXT("expected ')' to end pair %d of the map, found %s"), PairIndex, *DescribeText(Cursor)));
			return Fail(Cursor);
		}
		Cursor = SkipWhitespace(Cursor + 1);
		// After a pair either the map ends or a comma leads to the next pair, which must start
		// with a bracket again. So ((A, 1),) is refused at the top of the loop.
		if (*Cursor == TEXT(')'))
		{
			return Cursor + 1;
		}
		if (*Cursor != TEXT(','))
		{
			Report(ErrorText, this,
				*Cursor ? FString::Printf(TEXT("expected ',' or ')' after pair %d of the map, found %s"), PairIndex, *DescribeText(Cursor))
						: FString(TEXT("missing ')' at the end of the map value")));
			return Fail(Cursor);
		}
		Cursor = SkipWhitespace(Cursor + 1);
	}
}

// =============================================================================================
// FScriptMapHelper
// =============================================================================================
FScriptMapHelper::FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
	: KeyProp(InProperty->KeyProp)
	, ValueProp(InProperty->ValueProp)
	, Ops(InProperty->MapOps)
	, Map(const_cast<void*>(InMap))
{
	// The other methods use these pointers without checking, so a helper may be made just for a
	// property with operations and both inner properties, and for an existing map. The const_cast
	// lets one class serve reading and writing; callers with a const map must not change it.
	check(Ops && KeyProp && ValueProp && Map);
}

uint8* FScriptMapHelper::GetKeyPtr(int32 Index) const
{
	checkf(IsValidIndex(Index), TEXT("Invalid map index %d"), Index);
	return Ops->GetKeyPtr(Map, Index);
}

uint8* FScriptMapHelper::GetValuePtr(int32 Index) const
{
	checkf(IsValidIndex(Index), TEXT("Invalid map index %d"), Index);
	return Ops->GetValuePtr(Map, Index);
}

// Returns null for a missing key and adds nothing, unlike FindOrAdd. The pointer leads into the
// map's own storage.
uint8* FScriptMapHelper::FindValueFromHash(const void* KeyPtr) const
{
	const int32 Index = Ops->FindIndex(Map, KeyPtr);
	return Index == INDEX_NONE ? nullptr : Ops->GetValuePtr(Map, Index);
}

void FScriptMapHelper::AddPair(const void* KeyPtr, const void* ValuePtr) const
{
	// An existing key keeps its place and has its value overwritten, whereas text import keeps the
	// first value of a repeated key.
	ValueProp->CopySingleValue(FindOrAdd(KeyPtr), ValuePtr);
}

bool FScriptMapHelper::RemovePair(const void* KeyPtr) const
{
	const int32 Index = Ops->FindIndex(Map, KeyPtr);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Ops->RemoveAt(Map, Index);
	return true;
}

// Count is the number of pairs to remove, not of slots to visit. With pairs in slots 0, 2 and 3,
// RemoveAt(0, 2) removes 0, passes over the free slot 1 and removes 2. It stops early when the
// slots run out.
void FScriptMapHelper::RemoveAt(int32 Index, int32 Count) const
{
	for (; Count > 0 && Index < GetMaxIndex(); ++Index)
	{
		if (IsValidIndex(Index))
		{
			Ops->RemoveAt(Map, Index);
			--Count;
		}
	}
}

// =============================================================================================
// FSetProperty
// =============================================================================================
FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags, const FScriptSetOps* InSetOps)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, SetOps(InSetOps)
{
	if (SetOps)
	{
		ElementSize = SetOps->Size;
	}
}

FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

// Takes ownership. A set has a single inner property, so a second call replaces the first and
// deletes it.
void FSetProperty::AddCppProperty(FProperty* Property)
{
	delete ElementProp;
	ElementProp = Property;
}

int32 FSetProperty::GetMinAlignment() const
{
	return SetOps ? SetOps->Alignment : (int32)alignof(void*);
}

FString FSetProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && ElementProp)
	{
		*ExtendedTypeText = CloseTemplate(TEXT("<") + TemplateArgument(ElementProp, CPPExportFlags));
	}
	return TEXT("TSet");
}

FString FSetProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	// The macro text takes the plain type name of the element, without the template part that
	// GetCPPType hands back separately.
	ExtendedTypeText = ElementProp ? ElementProp->GetCPPType() : FString();
	return TEXT("TSET");
}

bool FSetProperty::SameType(const FProperty* Other) const
{
	if (!FProperty::SameType(Other))
	{
		return false;
	}
	const FSetProperty* OtherSet = static_cast<const FSetProperty*>(Other);
	return ElementProp && OtherSet->ElementProp && ElementProp->SameType(OtherSet->ElementProp);
}

bool FSetProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	// Works like the map comparison without values: equal counts and each element of A found in B.
	// A null B stands for an empty set.
	FScriptSetHelper SetA(this, A);
	if (!B)
	{
		return SetA.Num() == 0;
	}
	FScriptSetHelper SetB(this, B);
	if (SetA.Num() != SetB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < SetA.GetMaxIndex(); ++Index)
	{
		// Elements are matched by the set's own lookup and not by ElementProp, which is why
		// PortFlags has no effect.
		if (SetA.IsValidIndex(Index) && SetB.FindElementIndex(SetA.GetElementPtr(Index)) == INDEX_NONE)
		{
			return false;
		}
	}
	return true;
}

void FSetProperty::GetInnerFields(TArray<FField*>& OutFields)
{
	if (ElementProp)
	{
		OutFields.Add(ElementProp);
	}
}

void FSetProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	ContainerValueOps::AssignEach(SetOps, Dest, Src, Count, ElementSize);
}

void FSetProperty::InitializeValueInternal(void* Dest) const
{
	ContainerValueOps::ConstructEach(SetOps, Dest, ArrayDim, ElementSize);
}

void FSetProperty::DestroyValueInternal(void* Dest) const
{
	ContainerValueOps::DestructEach(SetOps, Dest, ArrayDim, ElementSize);
}

void FSetProperty::ClearValueInternal(void* Data) const
{
	SetOps->Empty(Data);
}

void FSetProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	FNestingScope Nesting(FNestingScope::EDirection::Export);
	// An empty set is also the fallback for nesting past the limit, as with maps.
	if (!ElementProp || Nesting.IsTooDeep())
	{
		ValueStr += TEXT("()");
		return;
	}
	FScriptSetHelper Set(this, PropertyValue);
	ValueStr.AppendChar(TEXT('('));
	bool bFirst = true;
	for (int32 Index = 0; Index < Set.GetMaxIndex(); ++Index)
	{
		if (!Set.IsValidIndex(Index))
		{
			continue;
		}
		if (!bFirst)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		bFirst = false;
		// Elements are written whole: a set has no default element to compare with.
		ElementProp->ExportTextItem(ValueStr, Set.GetElementPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr.AppendChar(TEXT(')'));
}

// Reads (A,B) like the map import does: the old content goes first, the position after the closing
// bracket comes back on success, and an error in the list leaves the set empty.
const TCHAR* FSetProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	if (!ElementProp || !SetOps)
	{
		Report(ErrorText, this, TEXT("set property without an element property"));
		return nullptr;
	}
	FNestingScope Nesting(FNestingScope::EDirection::Import);
	if (Nesting.IsTooDeep())
	{
		Report(ErrorText, this, FString::Printf(TEXT("values nest deeper than %d levels"), MaxNestingDepth));
		return nullptr;
	}
	FScriptSetHelper Set(this, Data);
	Set.EmptyElements();
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor != TEXT('('))
	{
		Report(ErrorText, this, FString::Printf(TEXT("expected '(' to start a set value, found %s"), *DescribeText(Cursor)));
		return nullptr;
	}
	Cursor = SkipWhitespace(Cursor + 1);
	if (*Cursor == TEXT(')'))
	{
		return Cursor + 1;
	}
	FPropertyValueOnScope Element(ElementProp);
	for (int32 ElementIndex = 0;; ++ElementIndex)
	{
		// The temporary element is reused, so it is cleared to keep parts of the previous element
		// out of the next one.
		ElementProp->ClearValue(Element.Get());
		Cursor = ElementProp->ImportText(Cursor, Element.Get(), PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		if (!Cursor)
		{
			Set.EmptyElements();
			return nullptr;
		}
		// The element is added when it has been read completely, since its place in the set
		// depends on its value. ElementIndex counts the elements in the text, so it can run ahead
		// of the set's size when the text repeats one.
		Set.AddElement(Element.Get());
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(')'))
		{
			return Cursor + 1;
		}
		if (*Cursor != TEXT(','))
		{
			Report(ErrorText, this,
				*Cursor ? FString::Printf(TEXT("expected ',' or ')' after element %d of the set, found %s"), ElementIndex,
							  *DescribeText(Cursor))
						: FString(TEXT("missing ')' at the end of the set value")));
			Set.EmptyElements();
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor + 1);
	}
}

// =============================================================================================
// FScriptSetHelper
// =============================================================================================
FScriptSetHelper::FScriptSetHelper(const FSetProperty* InProperty, const void* InSet)
	: ElementProp(InProperty->ElementProp)
	, Ops(InProperty->SetOps)
	, Set(const_cast<void*>(InSet))
{
	// The same rule as for FScriptMapHelper: operations, element property and set must exist, as
	// the methods do not check again.
	check(Ops && ElementProp && Set);
}

uint8* FScriptSetHelper::GetElementPtr(int32 Index) const
{
	checkf(IsValidIndex(Index), TEXT("Invalid set index %d"), Index);
	return Ops->GetElementPtr(Set, Index);
}

bool FScriptSetHelper::RemoveElement(const void* ElementToRemove) const
{
	const int32 Index = Ops->FindIndex(Set, ElementToRemove);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Ops->RemoveAt(Set, Index);
	return true;
}

// Counts elements and passes over free slots, like FScriptMapHelper::RemoveAt. The end is asked
// for on each pass, because removing may change it.
void FScriptSetHelper::RemoveAt(int32 Index, int32 Count) const
{
	for (; Count > 0 && Index < GetMaxIndex(); ++Index)
	{
		if (IsValidIndex(Index))
		{
			Ops->RemoveAt(Set, Index);
			--Count;
		}
	}
}

// =============================================================================================
// FWeakObjectProperty
// =============================================================================================
FString FWeakObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		// The whole type is in the returned text, so the extended part is emptied; a caller that
		// joins the two, such as TemplateArgument, would otherwise append leftover text.
		ExtendedTypeText->Empty();
	}
	const FString ClassName = PropertyClass ? FString(PropertyClass->GetPrefixCPP()) + PropertyClass->GetName() : FString(TEXT("UObject"));
	return TEXT("TWeakObjectPtr<") + ClassName + TEXT(">");
}

FString FWeakObjectProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText = GetCPPType();
	return TEXT("WEAKOBJECT");
}

// =============================================================================================
// FSoftObjectProperty, FSoftClassProperty
// =============================================================================================
namespace
{
	FString ClassNameOf(const UClass* Class)
	{
		return Class ? FString(Class->GetPrefixCPP()) + Class->GetName() : FString(TEXT("UObject"));
	}

	// Decides where an unquoted path ends. A comma, a closing bracket, a space and a quote are not
	// among the characters added here, so a path inside a container stops before the separator.
	bool IsPathChar(TCHAR Char)
	{
		return IsIdentifierChar(Char) || Char == TEXT('/') || Char == TEXT('.') || Char == TEXT(':') || Char == TEXT('-')
			|| Char == TEXT('+');
	}
} // namespace

FString FSoftObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	return TEXT("TSoftObjectPtr<") + ClassNameOf(PropertyClass) + TEXT(">");
}

FString FSoftObjectProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText = GetCPPType();
	return TEXT("SOFTOBJECT");
}

// Compares the paths and does not look for the objects, so nothing needs to be loaded. A null B
// stands for an empty reference.
bool FSoftObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const FSoftObjectPath& PathA = static_cast<const FSoftObjectPtr*>(A)->ToSoftObjectPath();
	return B ? PathA == static_cast<const FSoftObjectPtr*>(B)->ToSoftObjectPath() : PathA.IsNull();
}

void FSoftObjectProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
	UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;
	const FSoftObjectPtr& Value = *static_cast<const FSoftObjectPtr*>(PropertyValue);
	// An object that exists is written at its current path; the path is never quoted.
	const UObject* Object = Value.Get();
	// The current path differs from the stored one when the object has been renamed or moved
	// since. A reference without a path is written as None, which the import reads back as empty.
	const FString Path = Object ? Object->GetPathName() : Value.ToSoftObjectPath().ToString();
	ValueStr += Path.IsEmpty() ? FString(TEXT("None")) : Path;
}

// Value is written just on the two successful ways out, for None and for an accepted path, so a
// failed import leaves the old reference in place.
const TCHAR* FSoftObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	(void)PortFlags, (void)OwnerObject;
	FSoftObjectPtr& Value = *static_cast<FSoftObjectPtr*>(Data);
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	// None, /Path, "/Path", Class'/Path' or Class'"/Path"' (the class part is dropped).
	const TCHAR* WordStart = Cursor;
	while (IsIdentifierChar(*Cursor))
	{
		++Cursor;
	}
	const int32 WordLength = int32(Cursor - WordStart);
	// The length and the character behind the word keep longer texts out: "Nonesuch" is a word of
	// 8 characters, "None.A" goes on as a path, and None'/A' uses the word as a class name.
	if (WordLength == 4 && FCString::Strnicmp(WordStart, TEXT("None"), 4) == 0 && !IsPathChar(*Cursor) && *Cursor != TEXT('\''))
	{
		Value.Reset();
		return Cursor;
	}
	bool bInClassQuotes = false;
	if (WordLength > 0 && *Cursor == TEXT('\''))
	{
		++Cursor;
		bInClassQuotes = true;
	}
	else
	{
		// The word was not a class name, so the cursor goes back and the same characters are read
		// as the start of the path.
		Cursor = WordStart;
	}
	bool bQuoted = false;
	if (*Cursor == TEXT('"'))
	{
		bQuoted = true;
		++Cursor;
	}
	const TCHAR* PathStart = Cursor;
	// Inside double quotes the path runs to the closing quote and may hold characters that
	// IsPathChar refuses, such as spaces. The check for the terminator keeps the loop inside the
	// buffer when that quote is missing.
	while (bQuoted ? (*Cursor && *Cursor != TEXT('"')) : IsPathChar(*Cursor))
	{
		++Cursor;
	}
	const FString Path(int32(Cursor - PathStart), PathStart);
	if (bQuoted)
	{
		if (*Cursor != TEXT('"'))
		{
			Report(ErrorText, this, TEXT("missing the closing double quote of a soft object path"));
			return nullptr;
		}
		++Cursor;
	}
	// The quotes close in reverse order of opening: for Class'"/A"' the double quote has been
	// taken above and the single one follows here.
	if (bInClassQuotes)
	{
		if (*Cursor != TEXT('\''))
		{
			Report(ErrorText, this, TEXT("missing the closing single quote of a soft object reference"));
			return nullptr;
		}
		++Cursor;
	}
	if (Path.IsEmpty() || Path[0] != TEXT('/'))
	{
		Report(ErrorText, this, FString::Printf(TEXT("expected a path starting with '/', found %s"), *DescribeText(PathStart)));
		return nullptr;
	}
	const FSoftObjectPath Parsed(Path);
	// The type can be checked just for an object that exists now. A path to something not loaded
	// is accepted as it stands, without a message.
	if (const UObject* Existing = Parsed.ResolveObject())
	{
		if (!AllowsObjectAtPath(Existing))
		{
			Report(ErrorText, this, FString::Printf(TEXT("%s is not a %s"), *Path, *ClassNameOf(PropertyClass)));
			return nullptr;
		}
	}
	Value = Parsed;
	return Cursor;
}

// Called by the import with an object that is not null. FSoftClassProperty overrides it, since
// there the object is itself a class and has to be compared by descent.
bool FSoftObjectProperty::AllowsObjectAtPath(const UObject* Object) const
{
	return !PropertyClass || Object->IsA(PropertyClass);
}

FString FSoftClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	return TEXT("TSoftClassPtr<") + ClassNameOf(MetaClass) + TEXT(">");
}

FString FSoftClassProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText = GetCPPType();
	return TEXT("SOFTCLASS");
}

// The object has to be a class, and MetaClass or a child of it when one is set. An instance of
// MetaClass is refused.
bool FSoftClassProperty::AllowsObjectAtPath(const UObject* Object) const
{
	const UClass* Class = Cast<UClass>(Object);
	return Class && (!MetaClass || Class->IsChildOf(MetaClass));
}

// =============================================================================================
// FInterfaceProperty
// =============================================================================================
FInterfaceProperty::FInterfaceProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TInterfaceBase(InOwner, InName, InObjectFlags)
	, ObjectText(new FObjectProperty(FFieldVariant(this), InName, InObjectFlags, 0, CPF_None, UObject::StaticClass()))
{
}

FInterfaceProperty::FInterfaceProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags, UClass* InInterfaceClass)
	: TInterfaceBase(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, InterfaceClass(InInterfaceClass)
	, ObjectText(new FObjectProperty(FFieldVariant(this), InName, InObjectFlags, 0, CPF_None, UObject::StaticClass()))
{
}

// ObjectText is an inner property made by both constructors and owned here. It lends its text
// format for object references to the export and import below.
FInterfaceProperty::~FInterfaceProperty()
{
	delete ObjectText;
}

FString FInterfaceProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	return TEXT("TScriptInterface<I") + (InterfaceClass ? InterfaceClass->GetName() : FString(TEXT("Interface"))) + TEXT(">");
}

FString FInterfaceProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText = GetCPPType();
	return TEXT("TINTERFACE");
}

bool FInterfaceProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FInterfaceProperty*>(Other)->InterfaceClass == InterfaceClass;
}

bool FInterfaceProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const UObject* ObjectA = static_cast<const FScriptInterface*>(A)->GetObject();
	// The object decides alone, as the interface pointer is derived from it in SetObjectValue. A
	// null B equals a reference without an object.
	return ObjectA == (B ? static_cast<const FScriptInterface*>(B)->GetObject() : nullptr);
}

// Keeps the two pointers in step: both are set, or both are null when the object does not
// implement the interface. Writing just one of them would leave an object paired with another
// object's interface.
void FInterfaceProperty::SetObjectValue(void* PropertyValue, UObject* Object) const
{
	FScriptInterface& Value = *static_cast<FScriptInterface*>(PropertyValue);
	void* Interface = HostCodeGen::CastToInterface(Object, InterfaceClass);
	Value.SetObject(Interface ? Object : nullptr);
	Value.SetInterface(Interface);
}

void FInterfaceProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	// The object pointer is the first member of the value.
	ObjectText->ExportTextItem(ValueStr, PropertyValue, nullptr, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FInterfaceProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
	FOutputDevice* ErrorText) const
{
	UObject* Object = nullptr;
	// The reference is read into a local first. Data changes after the interface check has passed,
	// so an error leaves the old value untouched.
	const TCHAR* End = ObjectText->ImportText(Buffer, &Object, PortFlags, OwnerObject, ErrorText);
	if (!End)
	{
		return nullptr;
	}
	// SetObjectValue would silently store null for an unsuitable object; checking here turns that
	// into a reported error. A null object, as read from an empty reference, passes.
	if (Object && !HostCodeGen::CastToInterface(Object, InterfaceClass))
	{
		Report(ErrorText, this,
			FString::Printf(TEXT("%s does not implement %s"), *Object->GetName(), InterfaceClass ? *InterfaceClass->GetName() : TEXT("the interface")));
		return nullptr;
	}
	SetObjectValue(Data, Object);
	return End;
}
