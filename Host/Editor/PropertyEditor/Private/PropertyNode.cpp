/*
 * Builds a tree of nodes over the properties of the edited objects and reads, compares and writes
 * their values through it. A node stores no value: GetValueAddress walks up to the object and back
 * down on each call, and a missing element gives null. Reads pass through CheckSameValues, which
 * decides whether the objects agree. Text edits are parsed in full by SetValueText before
 * ApplyEdit writes anything, and ApplyEdit wraps the writes in NotifyPreChange and
 * NotifyPostChange. Child nodes are made on demand by GetNumChildNodes, so it must run before
 * Children is indexed.
 */
#include "PropertyNode.h"

#include "HAL/UnrealMemory.h"
#include "Misc/OutputDevice.h"
#include "SDetailsView.h"
#include "Templates/UniquePtr.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "Host/PropertyValueOnScope.h"

namespace
{
	// Keeps what an import reports, for the message of a refused value.
	class FImportMessages : public FOutputDevice
	{
	public:
		// Verbosity is ignored on purpose of the callers' test: SetValueText refuses a value on
		// any message, so a warning counts as much as an error.
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			(void)Verbosity;
			(void)Category;
			Messages.Add(FString(V));
		}

		TArray<FString> Messages;
	};

	// Stops at the terminating zero. Line breaks are not skipped, so one after a value counts as
	// leftover text in SetValueText.
	const TCHAR* SkipSpaces(const TCHAR* Cursor)
	{
		while (*Cursor == TEXT(' ') || *Cursor == TEXT('\t'))
		{
			++Cursor;
		}
		return Cursor;
	}

	bool IsTextLike(const FProperty* Property)
	{
		return CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property);
	}

} // namespace

// Nodes are to be created here and not by the constructor alone, which neither sets ParentRef nor
// enters the node in the context's list.
TSharedRef<FPropertyNode> FPropertyNode::Make(const TSharedRef<FDetailsViewContext>& Context, FProperty* Property,
	FPropertyNode* Parent, EPropertyNodeKind Kind, int32 Index)
{
	TSharedRef<FPropertyNode> Node = MakeShared<FPropertyNode>(Context, Property, Parent, Kind, Index);
	if (Parent)
	{
		// AsShared works only on an object already held by a shared pointer. This is why a node
		// cannot make its children in its own constructor.
		Node->ParentRef = Parent->AsShared();
	}
	Context->Nodes.Add(Node);
	return Node;
}

FPropertyNode::FPropertyNode(const TSharedRef<FDetailsViewContext>& InContext, FProperty* InProperty, FPropertyNode* InParent,
	EPropertyNodeKind InKind, int32 InIndex)
	: Context(InContext)
	, Property(InProperty)
	, Parent(InParent)
	, Kind(InKind)
	, Index(InIndex)
{
	bool bOwnAdvanced = Property->HasAnyPropertyFlags(CPF_AdvancedDisplay);
	// CPF_SimpleDisplay exempts a property from its class's AdvancedClassDisplay, but not from an
	// explicit CPF_AdvancedDisplay, which was tested first.
	if (!bOwnAdvanced && !Property->HasAnyPropertyFlags(CPF_SimpleDisplay))
	{
		const UClass* OwnerClass = Property->GetOwnerClass();
		bOwnAdvanced = OwnerClass && OwnerClass->HasMetaData(TEXT("AdvancedClassDisplay"));
	}
	// An advanced parent makes everything below it advanced, whatever flags the member has.
	bAdvanced = bOwnAdvanced || (Parent && Parent->IsAdvanced());

	if (Kind == EPropertyNodeKind::Property)
	{
		// Members are joined by dots and elements add their index in brackets: Items, then
		// Items(2), then Items(2).Name.
		Path = Parent ? Parent->GetPath() + TEXT(".") + Property->GetName() : Property->GetName();
	}
	else
	{
		// Kinds other than Property need a parent, which is followed here unchecked. A map's key
		// and value nodes at one index get the same path.
		Path = Parent->GetPath() + FString::Printf(TEXT("(%d)"), Index);
	}
}

bool FPropertyNode::ShouldShowProperty(const FProperty* Property, bool bShowDefaultsOnly)
{
	if (!Property->HasAnyPropertyFlags(CPF_Edit))
	{
		return false;
	}
	// Such a bool is drawn as the checkbox beside the property it enables, so it gets no row of
	// its own.
	if (Property->HasMetaData(TEXT("InlineEditConditionToggle")))
	{
		return false;
	}
	// Properties barred from editing on instances appear only when defaults are being edited.
	return bShowDefaultsOnly || !Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance);
}

FString FPropertyNode::GetNodeName() const
{
	return Kind == EPropertyNodeKind::Property ? Property->GetName() : FString::FromInt(Index);
}

// The outermost property, the one the object itself holds: for Items(2).Name this is Items.
FProperty* FPropertyNode::GetMemberProperty() const
{
	const FPropertyNode* Node = this;
	while (Node->Parent)
	{
		Node = Node->Parent;
	}
	return Node->Property;
}

// One read-only property anywhere on the way up, or one object that refuses the change, locks the
// node for all objects.
bool FPropertyNode::IsEditConst() const
{
	for (const FPropertyNode* Node = this; Node; Node = Node->Parent)
	{
		if (Node->Property->HasAnyPropertyFlags(CPF_EditConst))
		{
			return true;
		}
	}
	FProperty* MemberProperty = GetMemberProperty();
	for (int32 ObjectIndex = 0; ObjectIndex < GetNumObjects(); ++ObjectIndex)
	{
		const UObject* Object = GetObject(ObjectIndex);
		// The object is asked about its own member and, for a nested node, also about the inner
		// property, as it may veto either. Null objects are passed over.
		if (Object && (!Object->CanEditChange(MemberProperty) || (Property != MemberProperty && !Object->CanEditChange(Property))))
		{
			return true;
		}
	}
	return false;
}

// The first source that applies wins: an override, the key of a map pair, the element index, a
// rotator axis, then the property's own name.
FText FPropertyNode::GetDisplayName() const
{
	if (DisplayNameOverride.IsSet())
	{
		return DisplayNameOverride.GetValue();
	}
	// A map's pair is shown by its key.
	if (KeyNode && KeyNode->CheckSameValues() == FPropertyAccess::Success)
	{
		// When the objects have different keys at this index the check above fails and the plain
		// index is shown instead.
		return FText::AsCultureInvariant(KeyNode->GetDisplayValueText());
	}
	if (Kind != EPropertyNodeKind::Property)
	{
		return FText::AsCultureInvariant(FString::FromInt(Index));
	}
	// A rotator's members read as the axes they turn about.
	if (Parent && Parent->AsStruct() && Parent->AsStruct()->Struct == TBaseStructure<FRotator>::Get()
		&& !Property->HasMetaData(TEXT("DisplayName")))
	{
		const FName Name = Property->GetFName();
		if (Name == FName(TEXT("Roll")))
		{
			return FText::AsCultureInvariant(TEXT("X"));
		}
		if (Name == FName(TEXT("Pitch")))
		{
			return FText::AsCultureInvariant(TEXT("Y"));
		}
		if (Name == FName(TEXT("Yaw")))
		{
			return FText::AsCultureInvariant(TEXT("Z"));
		}
	}
	return Property->GetDisplayNameText();
}

FText FPropertyNode::GetToolTip() const
{
	if (ToolTipOverride.IsSet())
	{
		return ToolTipOverride.GetValue();
	}
	return Property->GetToolTipText();
}

// Recomputed on each call because containers may reallocate or shrink between calls; do not keep
// the result across an edit. For Items(2).Name it finds Items in the object, element 2 in that
// array, then Name in the element. A null at one step makes everything below it null.
uint8* FPropertyNode::GetValueAddress(int32 ObjectIndex) const
{
	switch (Kind)
	{
	case EPropertyNodeKind::Property:
	{
		if (!Parent)
		{
			UObject* Object = GetObject(ObjectIndex);
			return Object ? Property->ContainerPtrToValuePtr<uint8>(Object) : nullptr;
		}
		uint8* Container = Parent->GetValueAddress(ObjectIndex);
		return Container ? Property->ContainerPtrToValuePtr<uint8>(Container) : nullptr;
	}
	case EPropertyNodeKind::StaticArrayElement:
	{
		uint8* First = Parent->GetValueAddress(ObjectIndex);
		// The elements lie side by side and share the array's own property: with ElementSize 4,
		// Index 3 is 12 bytes past the first.
		return First && Index < Property->ArrayDim ? First + Property->ElementSize * Index : nullptr;
	}
	case EPropertyNodeKind::ArrayElement:
	{
		uint8* ArrayValue = Parent->GetValueAddress(ObjectIndex);
		if (!ArrayValue)
		{
			return nullptr;
		}
		FScriptArrayHelper Array(Parent->AsArray(), ArrayValue);
		// The nodes follow the first object's length, so another object's array may be too short
		// for this index.
		return Array.IsValidIndex(Index) ? Array.GetRawPtr(Index) : nullptr;
	}
	case EPropertyNodeKind::SetElement:
	{
		uint8* SetValue = Parent->GetValueAddress(ObjectIndex);
		// Index counts elements in order while the helper wants a storage slot, hence the
		// translation.
		const int32 Sparse = SetValue ? SparseIndexOf(Parent->AsSet(), SetValue, Index) : INDEX_NONE;
		return Sparse != INDEX_NONE ? FScriptSetHelper(Parent->AsSet(), SetValue).GetElementPtr(Sparse) : nullptr;
	}
	case EPropertyNodeKind::MapValue:
	case EPropertyNodeKind::MapKey:
	{
		uint8* MapValue = Parent->GetValueAddress(ObjectIndex);
		const int32 Sparse = MapValue ? SparseIndexOf(Parent->AsMap(), MapValue, Index) : INDEX_NONE;
		if (Sparse == INDEX_NONE)
		{
			return nullptr;
		}
		FScriptMapHelper Map(Parent->AsMap(), MapValue);
		return Kind == EPropertyNodeKind::MapKey ? Map.GetKeyPtr(Sparse) : Map.GetValuePtr(Sparse);
	}
	}
	return nullptr;
}

// Counts real elements without the holes of a set or map. Value must be an instance of the
// container's type; a property that is no container gives 0.
int32 FPropertyNode::NumContainerElements(const FProperty* Container, const void* Value)
{
	if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Container))
	{
		return FScriptArrayHelper(ArrayProperty, Value).Num();
	}
	if (const FSetProperty* SetProperty = CastField<FSetProperty>(Container))
	{
		return FScriptSetHelper(SetProperty, Value).Num();
	}
	if (const FMapProperty* MapProperty = CastField<FMapProperty>(Container))
	{
		return FScriptMapHelper(MapProperty, Value).Num();
	}
	return 0;
}

// Walks the slots and counts the occupied ones. With slots used, hole, used, used, element 1 is
// slot 2 and element 3 does not exist, so INDEX_NONE comes back. The cost grows with the number of
// slots.
int32 FPropertyNode::SparseIndexOf(const FProperty* Container, const void* Value, int32 ElementIndex)
{
	if (ElementIndex < 0)
	{
		return INDEX_NONE;
	}
	int32 MaxIndex = 0;
	TFunction<bool(int32)> IsValid;
	if (const FSetProperty* SetProperty = CastField<FSetProperty>(Container))
	{
		const FScriptSetHelper Set(SetProperty, Value);
		MaxIndex = Set.GetMaxIndex();
		// The helper is captured by value because the local one is gone when the loop below calls
		// the function.
		IsValid = [Set](int32 At) { return Set.IsValidIndex(At); };
	}
	else if (const FMapProperty* MapProperty = CastField<FMapProperty>(Container))
	{
		const FScriptMapHelper Map(MapProperty, Value);
		MaxIndex = Map.GetMaxIndex();
		IsValid = [Map](int32 At) { return Map.IsValidIndex(At); };
	}
	else
	{
		return INDEX_NONE;
	}
	for (int32 At = 0, Seen = 0; At < MaxIndex; ++At)
	{
		// Seen advances only for occupied slots, since && skips the increment for a hole.
		if (IsValid(At) && Seen++ == ElementIndex)
		{
			return At;
		}
	}
	return INDEX_NONE;
}

// Null for a whole static array of structs: its children are elements, and each element node then
// answers as a struct.
FStructProperty* FPropertyNode::AsStruct() const
{
	return IsStaticArray() ? nullptr : CastField<FStructProperty>(Property);
}

FArrayProperty* FPropertyNode::AsArray() const
{
	return IsStaticArray() ? nullptr : CastField<FArrayProperty>(Property);
}

FSetProperty* FPropertyNode::AsSet() const
{
	return IsStaticArray() ? nullptr : CastField<FSetProperty>(Property);
}

FMapProperty* FPropertyNode::AsMap() const
{
	return IsStaticArray() ? nullptr : CastField<FMapProperty>(Property);
}

// The array's node and its element nodes share one property with ArrayDim above 1, so the kind has
// to tell them apart. Otherwise elements would be split into elements without end.
bool FPropertyNode::IsStaticArray() const
{
	return Property->ArrayDim > 1 && Kind != EPropertyNodeKind::StaticArrayElement;
}

void FPropertyNode::BuildChildren()
{
	bChildrenBuilt = true;
	if (IsStaticArray())
	{
		for (int32 ElementIndex = 0; ElementIndex < Property->ArrayDim; ++ElementIndex)
		{
			Children.Add(Make(Context, Property, this, EPropertyNodeKind::StaticArrayElement, ElementIndex));
		}
		return;
	}
	if (FStructProperty* StructProperty = AsStruct())
	{
		// The iterator also visits members inherited from parent structs.
		for (TFieldIterator<FProperty> It(StructProperty->Struct); It; ++It)
		{
			if (ShouldShowProperty(*It, Context->bShowDefaultsOnly))
			{
				Children.Add(Make(Context, *It, this, EPropertyNodeKind::Property, INDEX_NONE));
			}
		}
	}
}

// Not a plain getter: a container's nodes are matched to its present length on every call, while
// the children of structs and static arrays are built once.
int32 FPropertyNode::GetNumChildNodes()
{
	if (IsDynamicContainer())
	{
		// The elements the first object holds; a node per element, kept while the element exists.
		int32 Count = 0;
		for (int32 ObjectIndex = 0; ObjectIndex < GetNumObjects(); ++ObjectIndex)
		{
			if (uint8* ContainerValue = GetValueAddress(ObjectIndex))
			{
				Count = NumContainerElements(Property, ContainerValue);
				// The first object whose container can be reached sets the number. Lengths that
				// differ between objects are caught later by CheckSameValues.
				break;
			}
		}
		if (Children.Num() > Count)
		{
			for (int32 Removed = Count; Removed < Children.Num(); ++Removed)
			{
				// A handle may still hold the dropped node, so its delegates are cleared here to
				// keep them from firing for an element that is gone.
				Children[Removed]->Reset();
			}
			Children.SetNum(Count);
		}
		// Nodes belong to positions, not to values. Deleting element 0 of three drops the node at
		// index 2, and node 0 then shows what used to be element 1.
		while (Children.Num() < Count)
		{
			const int32 ElementIndex = Children.Num();
			if (FArrayProperty* ArrayProperty = AsArray())
			{
				Children.Add(Make(Context, ArrayProperty->Inner, this, EPropertyNodeKind::ArrayElement, ElementIndex));
			}
			else if (FSetProperty* SetProperty = AsSet())
			{
				Children.Add(Make(Context, SetProperty->ElementProp, this, EPropertyNodeKind::SetElement, ElementIndex));
			}
			else
			{
				FMapProperty* MapProperty = AsMap();
				TSharedRef<FPropertyNode> Value = Make(Context, MapProperty->ValueProp, this, EPropertyNodeKind::MapValue, ElementIndex);
				// The key node is not among Children and is reached through the value's node. Its
				// parent is the map, so it finds its address with the same index.
				Value->KeyNode = Make(Context, MapProperty->KeyProp, this, EPropertyNodeKind::MapKey, ElementIndex);
				Children.Add(Value);
			}
		}
		return Count;
	}
	if (!bChildrenBuilt)
	{
		BuildChildren();
	}
	return Children.Num();
}

TSharedPtr<FPropertyNode> FPropertyNode::GetChildNode(int32 ChildIndex)
{
	// Asking for the count also brings Children up to date, which makes the index below valid.
	if (ChildIndex < 0 || ChildIndex >= GetNumChildNodes())
	{
		return nullptr;
	}
	return Children[ChildIndex];
}

TSharedPtr<FPropertyNode> FPropertyNode::FindChildNode(FName ChildName, bool bRecurse)
{
	// Elements of containers have no names to match, so the search does not enter arrays, sets or
	// maps.
	if (!AsStruct())
	{
		return nullptr;
	}
	const int32 Count = GetNumChildNodes();
	for (int32 ChildIndex = 0; ChildIndex < Count; ++ChildIndex)
	{
		if (Children[ChildIndex]->GetProperty()->GetFName() == ChildName)
		{
			return Children[ChildIndex];
		}
	}
	if (bRecurse)
	{
		// The second pass goes depth first, so of two nested matches the one under the earlier
		// member is returned.
		for (int32 ChildIndex = 0; ChildIndex < Count; ++ChildIndex)
		{
			if (TSharedPtr<FPropertyNode> Found = Children[ChildIndex]->FindChildNode(ChildName, true))
			{
				return Found;
			}
		}
	}
	return nullptr;
}

TArray<FString> FPropertyNode::GetChildNames()
{
	TArray<FString> Names;
	const int32 Count = GetNumChildNodes();
	for (int32 ChildIndex = 0; ChildIndex < Count; ++ChildIndex)
	{
		Names.Add(Children[ChildIndex]->GetNodeName());
	}
	return Names;
}

// OutCount is written only on Success. An object whose container cannot be reached gives Fail,
// even if the others agree.
FPropertyAccess::Result FPropertyNode::GetElementCount(int32& OutCount) const
{
	if (!IsDynamicContainer() || GetNumObjects() == 0)
	{
		return FPropertyAccess::Fail;
	}
	int32 First = INDEX_NONE;
	for (int32 ObjectIndex = 0; ObjectIndex < GetNumObjects(); ++ObjectIndex)
	{
		uint8* ContainerValue = GetValueAddress(ObjectIndex);
		if (!ContainerValue)
		{
			return FPropertyAccess::Fail;
		}
		const int32 Count = NumContainerElements(Property, ContainerValue);
		if (First == INDEX_NONE)
		{
			First = Count;
		}
		else if (Count != First)
		{
			return FPropertyAccess::MultipleValues;
		}
	}
	OutCount = First;
	return FPropertyAccess::Success;
}

FPropertyAccess::Result FPropertyNode::CheckSameValues() const
{
	const int32 NumObjects = GetNumObjects();
	if (NumObjects == 0)
	{
		return FPropertyAccess::Fail;
	}
	// An element of containers of different lengths has no one value.
	for (const FPropertyNode* Node = this; Node->Parent; Node = Node->Parent)
	{
		// With lengths 2 and 3, element 0 exists in both objects but still reports MultipleValues.
		// One object alone cannot disagree, so the check is skipped for it.
		if (Node->IsContainerElement() && NumObjects > 1)
		{
			int32 Count = 0;
			const FPropertyAccess::Result CountResult = Node->Parent->GetElementCount(Count);
			if (CountResult != FPropertyAccess::Success)
			{
				return CountResult;
			}
		}
	}
	if (IsDynamicContainer())
	{
		int32 Count = 0;
		// Containers are compared by length alone: 1,2 and 3,4 count as the same here.
		return GetElementCount(Count);
	}
	const uint8* First = GetValueAddress(0);
	if (!First)
	{
		return FPropertyAccess::Fail;
	}
	for (int32 ObjectIndex = 1; ObjectIndex < NumObjects; ++ObjectIndex)
	{
		const uint8* Other = GetValueAddress(ObjectIndex);
		if (!Other)
		{
			return FPropertyAccess::Fail;
		}
		// Identical compares a single element, so a static array is stepped through one element at
		// a time.
		const int32 Elements = IsStaticArray() ? Property->ArrayDim : 1;
		for (int32 Element = 0; Element < Elements; ++Element)
		{
			if (!Property->Identical(First + Element * Property->ElementSize, Other + Element * Property->ElementSize, PPF_None))
			{
				return FPropertyAccess::MultipleValues;
			}
		}
	}
	return FPropertyAccess::Success;
}

// Leaves OutText untouched unless the objects agree; the text is then taken from the first of
// them.
FPropertyAccess::Result FPropertyNode::GetValueText(FString& OutText, int32 PortFlags) const
{
	const FPropertyAccess::Result Result = CheckSameValues();
	if (Result != FPropertyAccess::Success)
	{
		return Result;
	}
	const uint8* Value = GetValueAddress(0);
	UObject* Owner = GetObject(0);
	FString Text;
	if (IsStaticArray())
	{
		Text = TEXT("(");
		for (int32 Element = 0; Element < Property->ArrayDim; ++Element)
		{
			if (Element > 0)
			{
				Text += TEXT(",");
			}
			// Static arrays are joined by hand, as one export call writes one element: three ints
			// become (1,2,3). PPF_Delimited quotes strings, so a comma inside one is not mistaken
			// for a separator.
			Property->ExportTextItem(Text, Value + Element * Property->ElementSize, nullptr, Owner, PortFlags | PPF_Delimited);
		}
		Text += TEXT(")");
	}
	else
	{
		// A struct is written whole, every member with its value (compared with itself, none is left
		// out as a default).
		Property->ExportTextItem(Text, Value, CastField<FStructProperty>(Property) ? Value : nullptr, Owner, PortFlags);
	}
	OutText = MoveTemp(Text);
	return FPropertyAccess::Success;
}

// Meant for showing, not for reading back: containers are reduced to a count such as 3 Array
// elements, and enums to their display names.
FString FPropertyNode::GetDisplayValueText() const
{
	if (IsDynamicContainer())
	{
		int32 Count = 0;
		const FPropertyAccess::Result Result = GetElementCount(Count);
		if (Result == FPropertyAccess::MultipleValues)
		{
			return FString(TEXT("Multiple Values"));
		}
		const TCHAR* KindName = AsArray() ? TEXT("Array") : AsSet() ? TEXT("Set") : TEXT("Map");
		return Result == FPropertyAccess::Success ? FString::Printf(TEXT("%d %s elements"), Count, KindName) : FString();
	}
	if (IsStaticArray())
	{
		return FString::Printf(TEXT("%d elements"), Property->ArrayDim);
	}
	const FPropertyAccess::Result Result = CheckSameValues();
	if (Result == FPropertyAccess::MultipleValues)
	{
		return FString(TEXT("Multiple Values"));
	}
	if (Result != FPropertyAccess::Success)
	{
		return FString();
	}
	const uint8* Value = GetValueAddress(0);
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		if (EnumProperty->GetEnum() && EnumProperty->GetUnderlyingProperty())
		{
			// The underlying property reads the number, because an enum property may be stored in
			// integers of different widths.
			return EnumProperty->GetEnum()->GetDisplayNameTextByValue(EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value)).ToString();
		}
	}
	if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property))
	{
		// A byte property without an enum is a plain number and falls through to the export below.
		if (ByteProperty->Enum)
		{
			return ByteProperty->Enum->GetDisplayNameTextByValue(*Value).ToString();
		}
	}
	FString Text;
	Property->ExportTextItem(Text, Value, CastField<FStructProperty>(Property) ? Value : nullptr, GetObject(0), PPF_None);
	return Text;
}

// Works in two phases: the text is parsed into a temporary for every object, and only when all
// succeed are the objects written. A text that one object refuses changes none of them.
FPropertyAccess::Result FPropertyNode::SetValueText(const FString& Text, FString* OutError, bool* bOutChanged)
{
	if (IsEditConst())
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("%s is read-only"), *Path);
		}
		return FPropertyAccess::Fail;
	}
	if (IsStaticArray())
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("%s holds %d elements: set them one by one, as %s(0)"), *Path, Property->ArrayDim, *Path);
		}
		return FPropertyAccess::Fail;
	}
	const int32 NumObjects = GetNumObjects();
	if (NumObjects == 0)
	{
		return FPropertyAccess::Fail;
	}
	// A text typed for a text property is taken whole unless it is quoted.
	const bool bWholeText = IsTextLike(Property) && !Text.StartsWith(TEXT("\""));
	// An unquoted text such as Hello, world must not end at the comma, so the delimiter rules are
	// switched off for it.
	const int32 PortFlags = bWholeText ? PPF_None : (PPF_Delimited | PPF_CheckReferences);

	TArray<TUniquePtr<FPropertyValueOnScope>> NewValues;
	TArray<bool> Changed;
	for (int32 ObjectIndex = 0; ObjectIndex < NumObjects; ++ObjectIndex)
	{
		uint8* Current = GetValueAddress(ObjectIndex);
		if (!Current)
		{
			if (OutError)
			{
				*OutError = FString::Printf(TEXT("%s no longer exists"), *Path);
			}
			return FPropertyAccess::Fail;
		}
		TUniquePtr<FPropertyValueOnScope> NewValue = MakeUnique<FPropertyValueOnScope>(Property);
		// Starting from the current value lets a partial text work: (X=1) for a vector keeps each
		// object's own Y and Z.
		Property->CopySingleValue(NewValue->Get(), Current);
		FImportMessages Messages;
		const TCHAR* End = Property->ImportText(*Text, NewValue->Get(), PortFlags, GetObject(ObjectIndex), &Messages);
		// The import stops where the value ends, so (X=1) 5 would otherwise be accepted with the 5
		// dropped.
		if (End && *SkipSpaces(End))
		{
			Messages.Messages.Add(FString::Printf(TEXT("unexpected text after the value: '%s'"), SkipSpaces(End)));
		}
		if (!End || Messages.Messages.Num() > 0)
		{
			if (OutError)
			{
				*OutError = FString::Join(Messages.Messages, TEXT("; "));
			}
			return FPropertyAccess::Fail;
		}
		// Compared per object, as the same text may alter one and match what another already
		// holds.
		Changed.Add(!Property->Identical(NewValue->Get(), Current, PPF_None));
		NewValues.Add(MoveTemp(NewValue));
	}
	if (bOutChanged)
	{
		*bOutChanged = Changed.Contains(true);
	}
	// The lambdas may capture locals by reference because ApplyEdit calls them before it returns.
	// If one object differs, the write runs for all of them.
	return ApplyEdit([&Changed](int32 ObjectIndex, uint8*) { return Changed[ObjectIndex]; },
		[this, &NewValues](int32 ObjectIndex, uint8* Value) { Property->CopySingleValue(Value, NewValues[ObjectIndex]->Get()); },
		EPropertyChangeType::ValueSet);
}

// First asks whether anything differs, then notifies, writes each object and notifies again. Both
// functions get the object's index and the address of its value, and Write must fit the address it
// is given.
FPropertyAccess::Result FPropertyNode::ApplyEdit(TFunctionRef<bool(int32 ObjectIndex, uint8* Value)> Differs,
	TFunctionRef<void(int32 ObjectIndex, uint8* Value)> Write, EPropertyChangeType::Type ChangeType, int32 ElementIndex)
{
	const int32 NumObjects = GetNumObjects();
	if (NumObjects == 0)
	{
		return FPropertyAccess::Fail;
	}
	bool bAnyDiffers = false;
	for (int32 ObjectIndex = 0; ObjectIndex < NumObjects; ++ObjectIndex)
	{
		uint8* Value = GetValueAddress(ObjectIndex);
		if (!Value)
		{
			return FPropertyAccess::Fail;
		}
		// Differs stands on the left of || so that it is called for every object, even after one
		// has differed.
		bAnyDiffers = Differs(ObjectIndex, Value) || bAnyDiffers;
	}
	if (!bAnyDiffers)
	{
		// An edit that changes nothing succeeds without any notification, so no object is marked
		// as changed.
		return FPropertyAccess::Success;
	}

	// The callbacks below may rebuild the view; this node and its view stay until the edit is told.
	TSharedRef<FPropertyNode> KeepAlive = AsShared();
	TSharedRef<FDetailsViewContext> KeepContext = Context;
	FDetailsViewChangeScope ChangeScope(Context->View);

	// A set element or map key (or a member of one) is hashed by its container: written in place,
	// the container is rebuilt from its text afterwards. A value equal to another element's is
	// refused and every container is put back as it was.
	const FPropertyNode* Hashed = this;
	// Finds the nearest hashed element, starting with this node itself: for a member of a struct
	// used as a map key, that is the key's node.
	while (Hashed && !Hashed->IsHashedElement())
	{
		Hashed = Hashed->Parent;
	}
	const FPropertyNode* HashedContainer = Hashed ? Hashed->Parent : nullptr;
	TArray<FString> Backups;
	Backups.SetNum(HashedContainer ? NumObjects : 0);
	bool bDuplicate = false;

	// Must come before the first write, so that objects can record their old state.
	NotifyPreChange();
	for (int32 ObjectIndex = 0; ObjectIndex < NumObjects; ++ObjectIndex)
	{
		// Addresses are looked up again here, since the callbacks just run may have moved or
		// removed elements.
		uint8* Container = HashedContainer ? HashedContainer->GetValueAddress(ObjectIndex) : nullptr;
		UObject* Owner = GetObject(ObjectIndex);
		if (Container)
		{
			HashedContainer->Property->ExportTextItem(Backups[ObjectIndex], Container, nullptr, Owner, PPF_Delimited);
		}
		if (uint8* Value = GetValueAddress(ObjectIndex))
		{
			Write(ObjectIndex, Value);
		}
		if (Container)
		{
			const int32 CountBefore = NumContainerElements(HashedContainer->Property, Container);
			FString Rebuilt;
			HashedContainer->Property->ExportTextItem(Rebuilt, Container, nullptr, Owner, PPF_Delimited);
			FImportMessages Messages;
			HashedContainer->Property->ImportText(*Rebuilt, Container, PPF_Delimited, Owner, &Messages);
			// Equal elements merge when the text is read back. Changing 2 to 1 in the set 1,2
			// writes the text of 1,1, which imports as one element, and the count drops from 2 to
			// 1.
			if (NumContainerElements(HashedContainer->Property, Container) != CountBefore)
			{
				bDuplicate = true;
				break;
			}
		}
	}
	if (bDuplicate)
	{
		for (int32 ObjectIndex = 0; ObjectIndex < Backups.Num(); ++ObjectIndex)
		{
			uint8* Container = HashedContainer->GetValueAddress(ObjectIndex);
			// The loop above stops at the first duplicate, so objects after it were not written
			// and have an empty backup, which is skipped.
			if (Container && !Backups[ObjectIndex].IsEmpty())
			{
				FImportMessages Messages;
				HashedContainer->Property->ImportText(*Backups[ObjectIndex], Container, PPF_Delimited, GetObject(ObjectIndex), &Messages);
			}
		}
	}
	// The objects were told a change is coming: they hear that it ended even when it was undone.
	NotifyPostChange(ChangeType, ElementIndex);
	return bDuplicate ? FPropertyAccess::Fail : FPropertyAccess::Success;
}

// The objects are told first, each with its own top-level member, then this node's listeners, then
// the ancestors from the nearest outwards.
void FPropertyNode::NotifyPreChange()
{
	FProperty* MemberProperty = GetMemberProperty();
	for (int32 ObjectIndex = 0; ObjectIndex < GetNumObjects(); ++ObjectIndex)
	{
		if (UObject* Object = GetObject(ObjectIndex))
		{
			Object->PreEditChange(MemberProperty);
		}
	}
	OnPreChange.Broadcast();
	for (FPropertyNode* Ancestor = Parent; Ancestor; Ancestor = Ancestor->Parent)
	{
		Ancestor->OnChildPreChange.Broadcast();
	}
}

void FPropertyNode::NotifyPostChange(EPropertyChangeType::Type ChangeType, int32 ElementIndex)
{
	TArray<const UObject*> Objects;
	for (int32 ObjectIndex = 0; ObjectIndex < GetNumObjects(); ++ObjectIndex)
	{
		// Null objects keep their place in the list, so positions still match the object indices
		// used below.
		Objects.Add(GetObject(ObjectIndex));
	}
	FPropertyChangedEvent Event(Property, ChangeType, Objects);
	// For Items(2).Name the event carries Name as the changed property and Items as the member
	// that contains it.
	Event.SetActiveMemberProperty(GetMemberProperty());
	// Which element of the objects' property changed, as the editor tells it: the level keeps the
	// text of the others.
	const FPropertyNode* ElementOfMember = nullptr;
	for (const FPropertyNode* Node = this; Node->Parent; Node = Node->Parent)
	{
		if (!Node->Parent->Parent && Node->Kind != EPropertyNodeKind::Property)
		{
			ElementOfMember = Node;
		}
	}
	// Only an element directly in the object's own member is named: Items(2).Name gives 2, while
	// Stats.Items(2) gives none. An edit of the member itself uses the index its caller passed.
	const int32 MemberElement = ElementOfMember ? ElementOfMember->Index : (!Parent ? ElementIndex : INDEX_NONE);
	if (MemberElement != INDEX_NONE)
	{
		TArray<TMap<FString, int32>> Indices;
		for (int32 ObjectIndex = 0; ObjectIndex < Objects.Num(); ++ObjectIndex)
		{
			Indices.AddDefaulted_GetRef().Add(GetMemberProperty()->GetName(), MemberElement);
		}
		Event.SetArrayIndexPerObject(Indices);
	}
	for (int32 ObjectIndex = 0; ObjectIndex < GetNumObjects(); ++ObjectIndex)
	{
		if (UObject* Object = GetObject(ObjectIndex))
		{
			// Tells the event which object is being notified, so that an index lookup inside the
			// callback reads that object's entry.
			Event.ObjectIteratorIndex = ObjectIndex;
			Object->PostEditChangeProperty(Event);
		}
	}
	Event.ObjectIteratorIndex = 0;
	// Listeners run after all objects have reacted, so they see values the objects may have
	// adjusted.
	OnValueChanged.Broadcast();
	for (FPropertyNode* Ancestor = Parent; Ancestor; Ancestor = Ancestor->Parent)
	{
		Ancestor->OnChildValueChanged.Broadcast();
	}
	if (Context->View)
	{
		Context->View->NotifyFinishedChangingProperties(Event);
	}
}

// Cuts the node loose from listeners and children but leaves its property, parent and path. With
// bChildrenBuilt cleared, a later GetNumChildNodes builds the children afresh.
void FPropertyNode::Reset()
{
	OnValueChanged.Clear();
	OnChildValueChanged.Clear();
	OnPreChange.Clear();
	OnChildPreChange.Clear();
	OnResetToDefault.Clear();
	OnNumElementsChanged.Clear();
	Children.Empty();
	KeyNode.Reset();
	bChildrenBuilt = false;
}
