/*
 * Lays out, links and runs reflected types: fields with metadata, structs with property chains,
 * script structs backed by native operations, functions and classes. Linking is the central step:
 * it places the properties of run-time types, threads a struct's own properties in front of its
 * parent's chains and derives flags from them, so parents and member structs have to be linked
 * beforehand. Creating, destroying, copying and comparing values then walk those chains unless
 * native operations take over. Classes find functions by name through one shared table of
 * remembered answers, which goes stale when a function is added or removed or a parent changes.
 */
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"

#include "Templates/Casts.h"
#include "Host/CodeGen.h"
#include "UObject/UnrealType.h"

#include <unordered_map>

namespace
{
	// GetMetaData returns a reference, so the string it hands out for an absent key must outlive
	// the call.
	const FString& EmptyString()
	{
		static const FString Empty;
		return Empty;
	}

	// The short tooltip is used when it is asked for and not empty, otherwise the full one,
	// otherwise empty text. A blank short tooltip therefore does not hide a full one.
	FText ToolTipFromMetaData(const FString* ShortToolTip, const FString* ToolTip, bool bShortTooltip)
	{
		FString NativeToolTip;
		if (bShortTooltip && ShortToolTip)
		{
			NativeToolTip = *ShortToolTip;
		}
		if (NativeToolTip.IsEmpty() && ToolTip)
		{
			NativeToolTip = *ToolTip;
		}
		// Trailing whitespace is trimmed just when a replacement took place; other tooltips keep
		// theirs.
		if (NativeToolTip.ReplaceInline(TEXT("@see"), TEXT("See:")) > 0)
		{
			NativeToolTip.TrimEndInline();
		}
		return FText::FromString(NativeToolTip);
	}

	// Rounds Value up to a multiple of Alignment: 13 at 8 gives (13 + 7) / 8 * 8 = 16, and 16
	// stays 16. An alignment of 0 or 1 returns Value as it is, which also keeps zero out of the
	// division.
	int32 AlignUp(int32 Value, int32 Alignment)
	{
		return Alignment > 1 ? (Value + Alignment - 1) / Alignment * Alignment : Value;
	}

	bool HoldsInstancedReference(const FProperty* Property)
	{
		return Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference);
	}

	// Decides whether UStruct::Link puts a property on RefLink. Containers are asked through their
	// inner properties, recursively, and a missing inner property counts as holding nothing.
	bool HoldsObjectReference(const FProperty* Property)
	{
		if (Property->IsA<FObjectPropertyBase>() || Property->IsA<FInterfaceProperty>())
		{
			return true;
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			return Array->Inner && HoldsObjectReference(Array->Inner);
		}
		if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			return (Map->KeyProp && HoldsObjectReference(Map->KeyProp)) || (Map->ValueProp && HoldsObjectReference(Map->ValueProp));
		}
		if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			return Set->ElementProp && HoldsObjectReference(Set->ElementProp);
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			// A struct member counts when its own reference chain is not empty, its parent's part
			// included. UStruct::Link builds that chain, so the inner struct has to be linked
			// before the struct that contains it.
			return Struct->Struct && Struct->Struct->RefLink != nullptr;
		}
		return false;
	}

	struct FNameHash
	{
		size_t operator()(const FName& Name) const { return size_t(GetTypeHash(Name)); }
	};

	// Operations handed over by name before their struct exists (UScriptStruct::DeferCppStructOps).
	std::unordered_map<FName, UScriptStruct::ICppStructOps*, FNameHash>& DeferredStructOps()
	{
		// Made on first use and never freed, so it is ready for callers that run during static
		// initialisation and still there at exit.
		static auto* Map = new std::unordered_map<FName, UScriptStruct::ICppStructOps*, FNameHash>();
		return *Map;
	}
} // namespace

// =============================================================================================
// UField
// =============================================================================================
UClass* UField::GetOwnerClass() const
{
	// The walk starts at the field itself, so a class is its own owner class.
	for (const UObject* Obj = this; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UClass::StaticClass()))
		{
			return (UClass*)Obj;
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	// As in GetOwnerClass the field itself comes first: a function is a struct too, so it is
	// returned as its own owner struct.
	for (const UObject* Obj = this; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UStruct::StaticClass()))
		{
			return (UStruct*)Obj;
		}
	}
	return nullptr;
}

const FString& UField::GetMetaData(const TCHAR* Key) const
{
	// FNAME_Find looks the name up without adding it to the name table. A key that was never
	// registered becomes None, which FindMetaData answers with null.
	return GetMetaData(FName(Key, FNAME_Find));
}

const FString& UField::GetMetaData(const FName& Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyString();
}

const FString* UField::FindMetaData(const TCHAR* Key) const
{
	return FindMetaData(FName(Key, FNAME_Find));
}

const FString* UField::FindMetaData(const FName& Key) const
{
	return Key.IsNone() ? nullptr : MetaData.Find(Key);
}

bool UField::GetBoolMetaData(const TCHAR* Key) const
{
	// The value has to be "true": a missing key, an empty value and "1" all give false.
	return GetMetaData(Key) == TEXT("true");
}

bool UField::GetBoolMetaData(const FName& Key) const
{
	return GetMetaData(Key) == TEXT("true");
}

int32 UField::GetINTMetaData(const TCHAR* Key) const
{
	// A missing key reads as empty text, which converts to 0, so absent and "0" look the same
	// here. FindMetaData tells them apart.
	return FCString::Atoi(*GetMetaData(Key));
}

float UField::GetFLOATMetaData(const TCHAR* Key) const
{
	return FCString::Atof(*GetMetaData(Key));
}

UClass* UField::GetClassMetaData(const TCHAR* Key) const
{
	const FString& ClassName = GetMetaData(Key);
	// FindObject searches objects that already exist and loads nothing, so the result is null for
	// a class not in memory as well as for a missing key.
	return ClassName.IsEmpty() ? nullptr : FindObject<UClass>(ANY_PACKAGE, *ClassName);
}

void UField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	SetMetaData(FName(Key), InValue);
}

void UField::SetMetaData(const FName& Key, const TCHAR* InValue)
{
	// A null value is stored as an empty string. FindMetaData then finds the key, while
	// GetMetaData gives the same text as for a missing one.
	MetaData.Add(Key, FString(InValue ? InValue : TEXT("")));
}

void UField::RemoveMetaData(const TCHAR* Key)
{
	RemoveMetaData(FName(Key, FNAME_Find));
}

void UField::RemoveMetaData(const FName& Key)
{
	if (!Key.IsNone())
	{
		MetaData.Remove(Key);
	}
}

FText UField::GetDisplayNameText() const
{
	if (const FString* DisplayName = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*DisplayName);
	}
	return FText::FromString(FName::NameToDisplayString(GetName(), false));
}

FText UField::GetToolTipText(bool bShortTooltip) const
{
	return ToolTipFromMetaData(FindMetaData(TEXT("ShortToolTip")), FindMetaData(TEXT("ToolTip")), bShortTooltip);
}

// =============================================================================================
// UStruct
// =============================================================================================
UStruct::~UStruct()
{
	// The struct owns its property list. Next has to be read before the delete, because the node
	// that holds it is gone afterwards.
	while (ChildProperties)
	{
		FField* Next = ChildProperties->Next;
		delete ChildProperties;
		ChildProperties = Next;
	}
}

// A struct counts as a child of itself, and null is nobody's base.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// PropertiesSize ends at the last property; this adds the tail padding. It is the stride between
// array elements in the methods below, so that each element starts aligned.
int32 UStruct::GetStructureSize() const
{
	return AlignUp(PropertiesSize, MinAlignment);
}

// Takes ownership and inserts at the front, so the list runs in reverse order of the calls: adding
// C, B, A yields A, B, C. Link lays properties out in list order, so the last property has to be
// added first.
void UStruct::AddCppProperty(FProperty* Property)
{
	Property->Next = ChildProperties;
	ChildProperties = Property;
}

void UStruct::StaticLink(bool bRelinkExistingProperties)
{
	Link(bRelinkExistingProperties);
}

void UStruct::Link(bool bRelinkExistingProperties)
{
	(void)bRelinkExistingProperties;
	UStruct* Super = GetSuperStruct();

	// With a native layout the offsets, size and alignment are left as they were set, since they
	// have to match the compiled type.
	if (!bHasNativeLayout)
	{
		// Made at run time: own properties follow the parent's, each at its alignment.
		int32 Size = Super ? Super->GetPropertiesSize() : 0;
		// Without a parent, properties of 1, 4 and 1 bytes, each aligned to its size, land at 0, 4
		// and 8. PropertiesSize becomes 9 and MinAlignment 4, so GetStructureSize gives 12.
		int32 Alignment = Super ? Super->GetMinAlignment() : 1;
		for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			const int32 PropertyAlignment = It->GetMinAlignment();
			Size = AlignUp(Size, PropertyAlignment);
			It->SetOffset_Internal(Size);
			Size += It->GetSize();
			Alignment = PropertyAlignment > Alignment ? PropertyAlignment : Alignment;
		}
		PropertiesSize = Size;
		MinAlignment = Alignment;
	}

	// Own properties in order, then the parent's chain.
	FProperty** LinkTail = &PropertyLink;
	// Each tail points at the slot to fill next, so the first property lands in the head and an
	// empty list needs no special case. The final writes store the parent's head or null, which
	// also cuts links left by an earlier Link.
	FProperty** DestructorTail = &DestructorLink;
	FProperty** RefTail = &RefLink;
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		FProperty* Property = *It;
		*LinkTail = Property;
		LinkTail = &Property->PropertyLinkNext;
		if (!Property->HasAnyPropertyFlags(CPF_NoDestructor))
		{
			*DestructorTail = Property;
			DestructorTail = &Property->DestructorLinkNext;
		}
		if (HoldsObjectReference(Property))
		{
			*RefTail = Property;
			RefTail = &Property->NextRef;
		}
	}
	*LinkTail = Super ? Super->PropertyLink : nullptr;
	*DestructorTail = Super ? Super->DestructorLink : nullptr;
	*RefTail = Super ? Super->RefLink : nullptr;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

FString UStruct::GetStructCPPName() const
{
	return FString(GetPrefixCPP()) + GetName();
}

void UStruct::InitializeStruct(void* InDest, int32 ArrayDim) const
{
	uint8* Dest = static_cast<uint8*>(InDest);
	const int32 Stride = GetStructureSize();
	// Zeroing first also covers the padding between properties, which the loop below does not
	// reach.
	FMemory::Memzero(Dest, SIZE_T(Stride) * ArrayDim);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->InitializeValue_InContainer(Dest + Index * Stride);
		}
	}
}

void UStruct::DestroyStruct(void* InDest, int32 ArrayDim) const
{
	uint8* Dest = static_cast<uint8*>(InDest);
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = DestructorLink; Property; Property = Property->DestructorLinkNext)
		{
			Property->DestroyValue_InContainer(Dest + Index * Stride);
		}
	}
}

// =============================================================================================
// UScriptStruct
// =============================================================================================
UScriptStruct::ICppStructOps::~ICppStructOps() = default;

UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

// Takes ownership of the new operations and deletes the former ones. The same pointer must return
// early, or the operations just deleted would be kept and used.
void UScriptStruct::SetCppStructOps(ICppStructOps* InCppStructOps)
{
	if (CppStructOps == InCppStructOps)
	{
		return;
	}
	delete CppStructOps;
	CppStructOps = InCppStructOps;
	if (!CppStructOps)
	{
		return;
	}
	if (CppStructOps->HasZeroConstructor())
	{
		StructFlags = StructFlags | STRUCT_ZeroConstructor;
	}
	if (CppStructOps->IsPlainOldData())
	{
		StructFlags = StructFlags | STRUCT_IsPlainOldData;
	}
	if (!CppStructOps->HasDestructor())
	{
		StructFlags = StructFlags | STRUCT_NoDestructor;
	}
	if (CppStructOps->HasCopy())
	{
		StructFlags = StructFlags | STRUCT_CopyNative;
	}
	if (CppStructOps->HasIdentical())
	{
		StructFlags = StructFlags | STRUCT_IdenticalNative;
	}
	if (CppStructOps->HasExportTextItem())
	{
		StructFlags = StructFlags | STRUCT_ExportTextItemNative;
	}
	if (CppStructOps->HasImportTextItem())
	{
		StructFlags = StructFlags | STRUCT_ImportTextItemNative;
	}
}

// The table owns the operations until a struct named Target is linked. A second hand-over for the
// same name deletes the first.
void UScriptStruct::DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps)
{
	auto& Map = DeferredStructOps();
	auto Found = Map.find(Target);
	if (Found != Map.end())
	{
		delete Found->second;
		Found->second = InCppStructOps;
	}
	else
	{
		Map.emplace(Target, InCppStructOps);
	}
}

void UScriptStruct::Link(bool bRelinkExistingProperties)
{
	// Operations already set win over deferred ones. The entry is erased because ownership passes
	// to the struct; left in place, a later hand-over would delete operations still in use.
	if (!CppStructOps)
	{
		auto& Map = DeferredStructOps();
		auto Found = Map.find(GetFName());
		if (Found != Map.end())
		{
			ICppStructOps* Ops = Found->second;
			Map.erase(Found);
			SetCppStructOps(Ops);
		}
	}
	UStruct::Link(bRelinkExistingProperties);
	if (const UScriptStruct* SuperScriptStruct = Cast<UScriptStruct>(GetSuperStruct()))
	{
		StructFlags = StructFlags | (SuperScriptStruct->StructFlags & EStructFlags(STRUCT_Inherit));
	}
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (HoldsInstancedReference(*It))
		{
			StructFlags = StructFlags | STRUCT_HasInstancedReference;
		}
	}
}

void UScriptStruct::InitializeStruct(void* InDest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::InitializeStruct(InDest, ArrayDim);
		return;
	}
	uint8* Dest = static_cast<uint8*>(InDest);
	const int32 Stride = GetStructureSize();
	// Zeroed memory is a valid value for such a type, so one Memzero over the array replaces a
	// Construct for each element.
	if (CppStructOps->HasZeroConstructor())
	{
		FMemory::Memzero(Dest, SIZE_T(Stride) * ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Construct(Dest + Index * Stride);
	}
}

void UScriptStruct::DestroyStruct(void* InDest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::DestroyStruct(InDest, ArrayDim);
		return;
	}
	if (!CppStructOps->HasDestructor())
	{
		return;
	}
	uint8* Dest = static_cast<uint8*>(InDest);
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct(Dest + Index * Stride);
	}
}

// Each element is destroyed and built again in place, so InDest must hold initialised values, not
// raw memory.
void UScriptStruct::ClearScriptStruct(void* InDest, int32 ArrayDim) const
{
	uint8* Dest = static_cast<uint8*>(InDest);
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		DestroyStruct(Dest + Index * Stride, 1);
		InitializeStruct(Dest + Index * Stride, 1);
	}
}

// Tries the native copy first, then a plain memory copy, then property by property. The order
// matters: a type that brings its own copy must not be copied bytewise. Dest must already hold
// initialised values for the assignments to work on.
void UScriptStruct::CopyScriptStruct(void* InDest, void const* InSrc, int32 ArrayDim) const
{
	if (InDest == InSrc)
	{
		return;
	}
	uint8* Dest = static_cast<uint8*>(InDest);
	const uint8* Src = static_cast<const uint8*>(InSrc);
	const int32 Stride = GetStructureSize();
	if (CppStructOps && CppStructOps->HasCopy())
	{
		CppStructOps->Copy(Dest, Src, ArrayDim);
		return;
	}
	if (CppStructOps && CppStructOps->IsPlainOldData())
	{
		FMemory::Memcpy(Dest, Src, SIZE_T(Stride) * ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->CopyCompleteValue_InContainer(Dest + Index * Stride, Src + Index * Stride);
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	if (!B)
	{
		return false;
	}
	// The return value of Identical says whether it made the comparison; the answer itself is in
	// bResult. When it declines, the properties decide.
	if (CppStructOps && CppStructOps->HasIdentical())
	{
		bool bResult = false;
		if (CppStructOps->Identical(A, B, PortFlags, bResult))
		{
			return bResult;
		}
	}
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

// =============================================================================================
// UFunction
// =============================================================================================
void UFunction::Invoke(UObject* Obj, void* Parms)
{
	// A script body takes precedence over the native function, and it reads and writes the
	// parameter block directly.
	if (ScriptBody)
	{
		ScriptBody(Obj, Parms);
		return;
	}
	if (Func)
	{
		FFrame Stack;
		Stack.Node = this;
		Stack.Object = Obj;
		Stack.Locals = static_cast<uint8*>(Parms);
		// The result lives inside the parameter block: with ReturnValueOffset 8 it is at Parms +
		// 8. MAX_uint16, set by Link, marks a function without a return value.
		void* Result = (Parms && ReturnValueOffset != MAX_uint16) ? static_cast<uint8*>(Parms) + ReturnValueOffset : nullptr;
		Func(Obj, Stack, Result);
	}
	// Neither: an implementable event nobody implemented.
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	if (ScriptBody)
	{
		ScriptBody(Obj, Stack.Locals);
		return;
	}
	if (Func)
	{
		Func(Obj, Stack, Z_Param__Result);
	}
}

// A function with an explicit super struct uses that one. Otherwise the same name is looked up
// from the parent of the owning class upwards, which skips this function itself.
UFunction* UFunction::GetSuperFunction() const
{
	if (UStruct* Super = GetSuperStruct())
	{
		return Cast<UFunction>(Super);
	}
	UClass* Owner = GetOuterUClass();
	UClass* OwnerSuper = Owner ? Owner->GetSuperClass() : nullptr;
	return OwnerSuper ? OwnerSuper->FindFunctionByName(GetFName()) : nullptr;
}

bool UFunction::InvokeSuper(UObject* Obj, void* Parms) const
{
	UFunction* Super = GetSuperFunction();
	if (!Super)
	{
		return false;
	}
	Super->Invoke(Obj, Parms);
	return true;
}

FProperty* UFunction::GetReturnProperty() const
{
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return *It;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOuterUClass() const
{
	return Cast<UClass>(GetOuter());
}

// Walks both parameter lists in step and compares types and the masked flags; names play no part.
// Parameters must come before locals, since the walk stops at the first property of this function
// that is not a parameter.
bool UFunction::IsSignatureCompatibleWith(const UFunction* OtherFunction) const
{
	if (!OtherFunction)
	{
		return false;
	}
	if (OtherFunction == this)
	{
		return true;
	}
	const uint64 ParmFlagsMask = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm | CPF_ConstParm;
	TFieldIterator<FProperty> Mine(this, EFieldIteratorFlags::ExcludeSuper);
	TFieldIterator<FProperty> Theirs(OtherFunction, EFieldIteratorFlags::ExcludeSuper);
	for (; Mine && Theirs; ++Mine, ++Theirs)
	{
		if (!Mine->HasAnyPropertyFlags(CPF_Parm))
		{
			break;
		}
		if (!Mine->SameType(*Theirs)
			|| (uint64(Mine->PropertyFlags) & ParmFlagsMask) != (uint64(Theirs->PropertyFlags) & ParmFlagsMask))
		{
			return false;
		}
	}
	// Both lists must have run out of parameters together, so (int32) does not match (int32,
	// float) although the shared part agrees.
	const bool bMineDone = !Mine || !Mine->HasAnyPropertyFlags(CPF_Parm);
	const bool bTheirsDone = !Theirs || !Theirs->HasAnyPropertyFlags(CPF_Parm);
	return bMineDone && bTheirsDone;
}

void UFunction::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	// Values derived by an earlier Link are reset first; otherwise linking twice would double
	// NumParms and keep outdated flags.
	NumParms = 0;
	ReturnValueOffset = MAX_uint16;
	FunctionFlags &= ~(FUNC_HasOutParms | FUNC_HasDefaults);
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		++NumParms;
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = (uint16)It->GetOffset_ForUFunction();
		}
		if (It->HasAnyPropertyFlags(CPF_OutParm))
		{
			FunctionFlags |= FUNC_HasOutParms;
		}
		// A struct parameter or result must be initialised before the call, as the header tool of
		// the engine marks it.
		if (CastField<FStructProperty>(*It))
		{
			FunctionFlags |= FUNC_HasDefaults;
		}
	}
	// A function made at run time takes its block size from the layout UStruct::Link has just
	// computed, so this has to follow that call.
	if (!bHasNativeLayout)
	{
		ParmsSize = (uint16)GetStructureSize();
	}
	for (const auto& Pair : *GetMetaDataMap())
	{
		if (Pair.Key.ToString().StartsWith(TEXT("CPP_Default_")))
		{
			FunctionFlags |= FUNC_HasDefaults;
			break;
		}
	}
}

// =============================================================================================
// UClass
// =============================================================================================
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

// Creates the default object once. The parent's comes first, and creating it may come back here
// and create this one, hence the second check.
UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	if (UClass* SuperClass = GetSuperClass())
	{
		SuperClass->GetDefaultObject();
		if (ClassDefaultObject)
		{
			return ClassDefaultObject;
		}
	}
	FStaticConstructObjectParameters Params(this);
	Params.Outer = GetOuter();
	Params.Name = GetDefaultObjectName();
	Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
	UObject* DefaultObject = StaticConstructObject_Internal(Params);
	// Construction may itself have set the default object; that one is kept.
	if (DefaultObject && !ClassDefaultObject)
	{
		ClassDefaultObject = DefaultObject;
	}
	return ClassDefaultObject;
}

// Fills a missing constructor or within-class from the parent, which is bound first so that a
// value from further up arrives through each level. With no parent value, ClassWithin falls back
// to UObject.
void UClass::Bind()
{
	UClass* SuperClass = GetSuperClass();
	if (SuperClass && (!ClassConstructor || !ClassWithin))
	{
		SuperClass->Bind();
		if (!ClassConstructor)
		{
			ClassConstructor = SuperClass->ClassConstructor;
		}
		if (!ClassWithin)
		{
			ClassWithin = SuperClass->ClassWithin;
		}
	}
	if (!ClassWithin)
	{
		ClassWithin = UObject::StaticClass();
	}
}

void UClass::Link(bool bRelinkExistingProperties)
{
	if (UClass* SuperClass = GetSuperClass())
	{
		// The parent's flags are read as they stand now, so it has to be linked before this class.
		// A config name set on the class itself is kept.
		ClassFlags |= SuperClass->ClassFlags & EClassFlags(CLASS_Inherit);
		ClassCastFlags |= SuperClass->ClassCastFlags;
		if (ClassConfigName.IsNone())
		{
			ClassConfigName = SuperClass->ClassConfigName;
		}
	}
	UStruct::Link(bRelinkExistingProperties);
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (HoldsInstancedReference(*It))
		{
			ClassFlags |= CLASS_HasInstancedReference;
		}
	}
	Bind();
}

namespace
{
	// What UClass::FindFunctionByName found, by class and name, good while the generation is the
	// one it was found in: the generation moves on whenever any class's function map or parent
	// changes, or a class is destroyed. Starts above the zeroed value.
	uint32 GFunctionLookupGeneration = 1;

	struct FFoundFunction
	{
		const UClass* Class;
		FName Name;
		UFunction* Function;
		uint32 Generation;
	};
	constexpr uint32 NumFoundFunctions = 256;
	FFoundFunction GFoundFunctions[NumFoundFunctions];

	// Mixes the class address with both parts of the name and reduces the result to 0 to 255.
	// Pairs that share a slot overwrite each other, which costs a repeated search but gives no
	// wrong answer, because the entry also stores class and name.
	uint32 FoundFunctionSlot(const UClass* Class, FName Name)
	{
		const uint64 Key = (uint64(UPTRINT(Class)) >> 4) * 0x9E3779B97F4A7C15ull
			^ (uint64(Name.GetComparisonIndex().ToUnstableInt()) * 31 + uint64(Name.GetNumber()));
		return uint32(Key ^ (Key >> 29)) % NumFoundFunctions;
	}

	void InvalidateFoundFunctions()
	{
		// Raising the number makes the stored entries stale without touching them. Zero is skipped
		// on wrap-around, as it is the generation of entries not filled yet.
		if (++GFunctionLookupGeneration == 0)
		{
			GFunctionLookupGeneration = 1;
		}
	}
} // namespace

UClass::~UClass()
{
	// Another class may be made at this address.
	InvalidateFoundFunctions();
}

void UClass::SetSuperStruct(UStruct* NewSuperStruct)
{
	UStruct::SetSuperStruct(NewSuperStruct);
	InvalidateFoundFunctions();
}

const TCHAR* UClass::GetPrefixCPP() const
{
	// Actor itself and classes below it get "A", other classes "U".
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class->GetFName() == FName(TEXT("Actor")))
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	if (IncludeSuper != EIncludeSuperFlag::IncludeSuper)
	{
		UFunction* const* Found = FuncMap.Find(InName);
		return Found ? *Found : nullptr;
	}
	// Every call of a script event looks its function up by name: the answers are remembered (not
	// per class, whose layout moved the spawn by more than the lookup; one table for the object
	// system's thread). SpawnBenchmark at 1k named_peer_ratio 3.76 -> 3.61, per_actor_ns 431 -> 419,
	// at 100k 520 -> 494 (medians of 3 alternated runs; UClass::FindFunctionByName 2.0% -> 0.5% of
	// the 1k samples).
	FFoundFunction& Remembered = GFoundFunctions[FoundFunctionSlot(this, InName)];
	if (Remembered.Class == this && Remembered.Name == InName && Remembered.Generation == GFunctionLookupGeneration)
	{
		return Remembered.Function;
	}
	UFunction* Result = nullptr;
	// The nearest class wins, so an override hides the parent's function of that name.
	for (const UClass* Class = this; Class && !Result; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			Result = *Found;
		}
	}
	// A failed search is remembered as null too, so asking again for a missing function stays
	// cheap.
	Remembered = FFoundFunction{this, InName, Result, GFunctionLookupGeneration};
	return Result;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	FuncMap.Add(FuncName, Function);
	InvalidateFoundFunctions();
}

void UClass::RemoveFunctionFromFunctionMap(UFunction* Function)
{
	if (Function)
	{
		FuncMap.Remove(Function->GetFName());
		InvalidateFoundFunctions();
	}
}

// Appends to Children, keeping the order of the calls. A function already in the list is not
// linked twice, which would cut off the entries behind it; just its map entry is renewed.
void UClass::AddNativeFunctionOrScriptFunction(UFunction* Function)
{
	if (!Function)
	{
		return;
	}
	UField** Tail = &Children;
	while (*Tail)
	{
		if (*Tail == Function)
		{
			AddFunctionToFunctionMap(Function, Function->GetFName());
			return;
		}
		Tail = &(*Tail)->Next;
	}
	*Tail = Function;
	Function->Next = nullptr;
	AddFunctionToFunctionMap(Function, Function->GetFName());
}

// Asks the default object, because the cast needs an instance. This may create that object on the
// first call.
bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	if (!SomeInterface || !SomeInterface->HasAnyClassFlags(CLASS_Interface))
	{
		return false;
	}
	UObject* Default = const_cast<UClass*>(this)->GetDefaultObject();
	return Default && HostCodeGen::CastToInterface(Default, SomeInterface) != nullptr;
}
