/*
 * Implements the fields that are not UObjects: their class registry, their owner chain and their
 * metadata. Each FFieldClass adds itself to a global list on construction, and lookup by name
 * scans that list. A field's owner is a variant holding either another field or a UObject; the
 * owner queries climb through fields to the first UObject and, where needed, go on through its
 * outers. Metadata sits in a map that is allocated on the first write, and the typed getters parse
 * its strings.
 */
#include "UObject/Field.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
	// Gives GetMetaData something lasting to refer to when a key is missing, as it returns a
	// reference.
	const FString& EmptyString()
	{
		static const FString Empty;
		return Empty;
	}

	// Created on first use, so an FFieldClass constructed during static initialization finds it
	// ready whatever the order. It is never deleted, so it outlives static destruction too.
	TArray<FFieldClass*>& AllFieldClasses()
	{
		static auto* Classes = new TArray<FFieldClass*>();
		return *Classes;
	}
} // namespace

// =============================================================================================
// FFieldClass
// =============================================================================================
FFieldClass::FFieldClass(const TCHAR* InCPPName, FFieldClass* InSuperClass, FConstructFn InConstructFn)
	: Name(InCPPName && InCPPName[0] == TEXT('F') ? InCPPName + 1 : InCPPName)
	, SuperClass(InSuperClass)
	, ConstructFn(InConstructFn)
{
	// The list keeps the bare address, so a field class must stay in place for as long as the list
	// is used. Name has already lost a leading 'F': "FBoolProperty" is stored as "BoolProperty".
	AllFieldClasses().Add(this);
}

FField* FFieldClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) const
{
	// A class without a construct function cannot be instantiated and yields null.
	return ConstructFn ? ConstructFn(InOwner, InName, InFlags) : nullptr;
}

const TArray<FFieldClass*>& FFieldClass::GetAllFieldClasses()
{
	return AllFieldClasses();
}

FFieldClass* FFieldClass::FindFieldClass(FName InName)
{
	for (FFieldClass* Class : AllFieldClasses())
	{
		if (Class->GetFName() == InName)
		{
			return Class;
		}
	}
	return nullptr;
}

// =============================================================================================
// FFieldVariant
// =============================================================================================
FName FFieldVariant::GetFName() const
{
	// bIsUObject tells which pointer is meant; a null one gives an empty name.
	if (bIsUObject)
	{
		return Object ? Object->GetFName() : FName();
	}
	return Field ? Field->GetFName() : FName();
}

// Climbs one step: to the outer for an object, to the owner for a field.
FFieldVariant FFieldVariant::GetOwnerVariant() const
{
	if (bIsUObject)
	{
		return Object ? FFieldVariant(Object->GetOuter()) : FFieldVariant();
	}
	return Field ? Field->GetOwnerVariant() : FFieldVariant();
}

// =============================================================================================
// FField
// =============================================================================================
IMPLEMENT_FIELD(FField)

FField::FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: Owner(InOwner)
	, NamePrivate(InName)
	, FlagsPrivate(InObjectFlags)
{
}

// The field owns its map alone: SetMetaData allocates it, and CopyMetaData copies entries rather
// than sharing the map.
FField::~FField()
{
	delete MetaDataMap;
}

// Fields can nest, as the inner property of an array property does, so this climbs until it meets
// a UObject. The result is null if the chain ends without one.
UObject* FField::GetOwnerUObject() const
{
	FFieldVariant Current = Owner;
	while (Current.IsValid() && !Current.IsUObject())
	{
		Current = Current.ToField()->Owner;
	}
	return Current.ToUObject();
}

UClass* FField::GetOwnerClass() const
{
	UObject* OwnerObject = GetOwnerUObject();
	// The search starts with the owner itself and then follows the outers, so a parameter owned by
	// a function still finds the class around that function.
	for (UObject* Obj = OwnerObject; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UClass::StaticClass()))
		{
			return static_cast<UClass*>(Obj);
		}
	}
	return nullptr;
}

// Unlike GetOwnerClass, this tests only the nearest owning object and does not climb its outers.
UStruct* FField::GetOwnerStruct() const
{
	UObject* OwnerObject = GetOwnerUObject();
	return OwnerObject && OwnerObject->IsA(UStruct::StaticClass()) ? static_cast<UStruct*>(OwnerObject) : nullptr;
}

UField* FField::GetOwnerUField() const
{
	UObject* OwnerObject = GetOwnerUObject();
	return OwnerObject && OwnerObject->IsA(UField::StaticClass()) ? static_cast<UField*>(OwnerObject) : nullptr;
}

UPackage* FField::GetOutermost() const
{
	UObject* OwnerObject = GetOwnerUObject();
	return OwnerObject ? OwnerObject->GetOutermost() : nullptr;
}

// Builds the path from the owner down, with ':' before each field, as in "Owner:Array:Inner". The
// separator is left out when the owner gives no path.
FString FField::GetPathName(const UObject* StopOuter) const
{
	FString Result;
	if (Owner.IsUObject())
	{
		if (UObject* OwnerObject = Owner.ToUObject())
		{
			Result = OwnerObject->GetPathName(StopOuter);
		}
	}
	else if (FField* OwnerField = Owner.ToField())
	{
		Result = OwnerField->GetPathName(StopOuter);
	}
	if (!Result.IsEmpty())
	{
		Result += TEXT(":");
	}
	Result += GetName();
	return Result;
}

FString FField::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

// With bStartWithOuter the path ends at the owner instead of this field. An owning field is asked
// with false, so that its own name is included. Paths are relative to the package.
FString FField::GetFullGroupName(bool bStartWithOuter) const
{
	if (bStartWithOuter)
	{
		if (Owner.IsUObject())
		{
			UObject* OwnerObject = Owner.ToUObject();
			return OwnerObject ? OwnerObject->GetPathName(OwnerObject->GetOutermost()) : FString();
		}
		FField* OwnerField = Owner.ToField();
		return OwnerField ? OwnerField->GetFullGroupName(false) : FString();
	}
	UPackage* Package = GetOutermost();
	return GetPathName((const UObject*)Package);
}

FField* FField::GetInnerFieldByName(const FName& InName)
{
	TArray<FField*> Inner;
	GetInnerFields(Inner);
	for (FField* Field : Inner)
	{
		if (Field->GetFName() == InName)
		{
			return Field;
		}
	}
	return nullptr;
}

const FString& FField::GetMetaData(const TCHAR* Key) const
{
	// FNAME_Find does not add the key to the name table. A key never seen before becomes None,
	// which FindMetaData treats as missing.
	return GetMetaData(FName(Key, FNAME_Find));
}

const FString& FField::GetMetaData(const FName& Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyString();
}

const FString* FField::FindMetaData(const TCHAR* Key) const
{
	return FindMetaData(FName(Key, FNAME_Find));
}

// Returns null for a missing key, so callers can tell it from an empty value. The pointer leads
// into the map, so don't keep it across a change to the metadata.
const FString* FField::FindMetaData(const FName& Key) const
{
	return MetaDataMap && !Key.IsNone() ? MetaDataMap->Find(Key) : nullptr;
}

// Only the text "true" counts, and FString's == ignores case. A missing key, an empty value or "1"
// gives false.
bool FField::GetBoolMetaData(const TCHAR* Key) const
{
	return GetMetaData(Key) == TEXT("true");
}

bool FField::GetBoolMetaData(const FName& Key) const
{
	return GetMetaData(Key) == TEXT("true");
}

// A missing key reads as an empty string and so gives 0.
int32 FField::GetINTMetaData(const TCHAR* Key) const
{
	return FCString::Atoi(*GetMetaData(Key));
}

int32 FField::GetINTMetaData(const FName& Key) const
{
	return FCString::Atoi(*GetMetaData(Key));
}

float FField::GetFLOATMetaData(const TCHAR* Key) const
{
	return FCString::Atof(*GetMetaData(Key));
}

float FField::GetFLOATMetaData(const FName& Key) const
{
	return FCString::Atof(*GetMetaData(Key));
}

UClass* FField::GetClassMetaData(const TCHAR* Key) const
{
	const FString& ClassName = GetMetaData(Key);
	return ClassName.IsEmpty() ? nullptr : FindObject<UClass>(ANY_PACKAGE, *ClassName);
}

void FField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	// A write must create the name, so FNAME_Find is not used here. A null value is stored as an
	// empty string, which leaves the key present.
	SetMetaData(FName(Key), FString(InValue ? InValue : TEXT("")));
}

void FField::SetMetaData(const FName& Key, const TCHAR* InValue)
{
	SetMetaData(Key, FString(InValue ? InValue : TEXT("")));
}

// An existing value under the same key is replaced.
void FField::SetMetaData(const FName& Key, FString&& InValue)
{
	if (!MetaDataMap)
	{
		MetaDataMap = new TMap<FName, FString>();
	}
	MetaDataMap->Add(Key, MoveTemp(InValue));
}

void FField::RemoveMetaData(const TCHAR* Key)
{
	RemoveMetaData(FName(Key, FNAME_Find));
}

void FField::RemoveMetaData(const FName& Key)
{
	if (MetaDataMap && !Key.IsNone())
	{
		MetaDataMap->Remove(Key);
	}
}

void FField::AppendMetaData(const TMap<FName, FString>& MetaDataMapToAppend)
{
	for (const auto& Pair : MetaDataMapToAppend)
	{
		// The source map is const and SetMetaData takes its value by move, hence the explicit
		// copy.
		SetMetaData(Pair.Key, FString(Pair.Value));
	}
}

// Merges rather than replaces: keys that only this field has are kept.
void FField::CopyMetaData(const FField* InSourceField)
{
	if (InSourceField && InSourceField->MetaDataMap)
	{
		AppendMetaData(*InSourceField->MetaDataMap);
	}
}

// A DisplayName that is present but empty is used as it stands. In the fallback, the flag for bool
// properties drops the 'b' prefix: "bIsOpen" becomes "Is Open".
FText FField::GetDisplayNameText() const
{
	if (const FString* DisplayName = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*DisplayName);
	}
	return FText::FromString(FName::NameToDisplayString(GetName(), IsA<FBoolProperty>()));
}

FText FField::GetToolTipText(bool bShortTooltip) const
{
	FString NativeToolTip;
	if (bShortTooltip)
	{
		NativeToolTip = GetMetaData(TEXT("ShortToolTip"));
	}
	// Covers both a request for the full tooltip and a missing or empty short one.
	if (NativeToolTip.IsEmpty())
	{
		NativeToolTip = GetMetaData(TEXT("ToolTip"));
	}
	if (NativeToolTip.ReplaceInline(TEXT("@see"), TEXT("See:")) > 0)
	{
		NativeToolTip.TrimEndInline();
	}
	return FText::FromString(NativeToolTip);
}

void HostCastFieldCheckedFailed(const FField* Src, const FFieldClass* Target)
{
	checkf(false, TEXT("Cast of %s to %s failed"), Src ? *Src->GetFullName() : TEXT("nullptr"),
		Target ? *Target->GetName() : TEXT("?"));
}
