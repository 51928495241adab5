// FPropertyHandleImpl: the property editor's handle over one property node (or over nothing: the
// handle a missed lookup returns, whose IsValidHandle() is false).
#pragma once

#include "CoreMinimal.h"
#include "PropertyHandle.h"
#include "PropertyNode.h"

// Holds no copy of a value: its one field is a shared node, and the node looks the value up in the
// edited objects each time it is asked. Handles made at different times for one node therefore see
// the same value and share the same delegate lists. The array, set and map classes further down
// sit on the same nodes and add the edits that change a container's elements. The node may be
// empty, so whatever GetNode() or NodeOf() returns has to be tested before it is followed.
class FPropertyHandleImpl : public IPropertyHandle
{
public:
	// A handle of the node; an empty node gives an invalid handle.
	static TSharedRef<IPropertyHandle> Make(const TSharedPtr<FPropertyNode>& Node);

	// Takes a shared pointer, not a shared reference, because an empty node is allowed here. Being
	// explicit, it keeps a node pointer from turning silently into a handle.
	explicit FPropertyHandleImpl(const TSharedPtr<FPropertyNode>& InNode);

	// The node behind a handle made by the property editor (empty for an invalid one).
	static TSharedPtr<FPropertyNode> NodeOf(const IPropertyHandle& Handle);

	// The reference points at this handle's own field, so it must not outlive the handle; copy the
	// pointer to keep the node longer.
	const TSharedPtr<FPropertyNode>& GetNode() const
	{
		return Node;
	}

	// IPropertyHandle
	bool IsValidHandle() const override;
	bool IsEditConst() const override;
	bool IsEditable() const override;
	const FFieldClass* GetPropertyClass() const override;
	FProperty* GetProperty() const override;
	FProperty* GetMetaDataProperty() const override;
	FString GeneratePathToProperty() const override;
	FString GetPropertyPath() const override;
	int32 GetArrayIndex() const override;
	int32 GetIndexInArray() const override;
	FText GetPropertyDisplayName() const override;
	void SetPropertyDisplayName(FText InDisplayName) override;
	FText GetToolTipText() const override;
	void SetToolTipText(const FText& ToolTip) override;
	FName GetDefaultCategoryName() const override;
	FText GetDefaultCategoryText() const override;
	bool HasMetaData(const FName& Key) const override;
	const FString& GetMetaData(const FName& Key) const override;
	bool GetBoolMetaData(const FName& Key) const override;
	int32 GetIntMetaData(const FName& Key) const override;
	float GetFloatMetaData(const FName& Key) const override;
	UClass* GetClassMetaData(const FName& Key) const override;
	void SetInstanceMetaData(const FName& Key, const FString& Value) override;
	const FString* GetInstanceMetaData(const FName& Key) const override;
	const TMap<FName, FString>* GetInstanceMetaDataMap() const override;
	bool HasDocumentation() override;
	FString GetDocumentationLink() override;
	FString GetDocumentationExcerptName() override;

	// A non-const reference binds only to a variable of exactly this type, so the caller's
	// variable picks the overload: an int32 cannot be filled through the int64 one. Check the
	// returned result before reading the variable, since objects with differing values have no
	// single value to give.
	FPropertyAccess::Result GetValue(float& OutValue) const override;
	FPropertyAccess::Result GetValue(double& OutValue) const override;
	FPropertyAccess::Result GetValue(bool& OutValue) const override;
	FPropertyAccess::Result GetValue(int8& OutValue) const override;
	FPropertyAccess::Result GetValue(int16& OutValue) const override;
	FPropertyAccess::Result GetValue(int32& OutValue) const override;
	FPropertyAccess::Result GetValue(int64& OutValue) const override;
	FPropertyAccess::Result GetValue(uint8& OutValue) const override;
	FPropertyAccess::Result GetValue(uint16& OutValue) const override;
	FPropertyAccess::Result GetValue(uint32& OutValue) const override;
	FPropertyAccess::Result GetValue(uint64& OutValue) const override;
	FPropertyAccess::Result GetValue(FString& OutValue) const override;
	FPropertyAccess::Result GetValue(FText& OutValue) const override;
	FPropertyAccess::Result GetValue(FName& OutValue) const override;
	FPropertyAccess::Result GetValue(FVector& OutValue) const override;
	FPropertyAccess::Result GetValue(FVector2D& OutValue) const override;
	FPropertyAccess::Result GetValue(FVector4& OutValue) const override;
	FPropertyAccess::Result GetValue(FQuat& OutValue) const override;
	FPropertyAccess::Result GetValue(FRotator& OutValue) const override;
	// Both pointer forms are needed: a const UObject*& does not bind to a UObject* variable, nor
	// the other way round.
	FPropertyAccess::Result GetValue(UObject*& OutValue) const override;
	FPropertyAccess::Result GetValue(const UObject*& OutValue) const override;
	FPropertyAccess::Result GetValue(FAssetData& OutValue) const override;
	FPropertyAccess::Result GetValue(FProperty*& OutValue) const override;
	FPropertyAccess::Result GetValue(const FProperty*& OutValue) const override;

	// Default arguments come from the static type of the call, so a call through IPropertyHandle
	// uses the interface's default for Flags. Keep the defaults here equal to those.
	FPropertyAccess::Result SetValue(const float& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const double& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const bool& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const int8& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const int16& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const int32& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const int64& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const uint8& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const uint16& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const uint32& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const uint64& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FString& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FText& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FName& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FVector& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FVector2D& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FVector4& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FQuat& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FRotator& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	// A reference to a const pointer, so a temporary such as a function's return value can be
	// passed too.
	FPropertyAccess::Result SetValue(UObject* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const UObject* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FAssetData& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	// Without this overload a plain string would choose the bool one: pointer to bool is a
	// built-in conversion, which C++ prefers to the user-defined conversions to FString, FName or
	// FText.
	FPropertyAccess::Result SetValue(const TCHAR* InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(FProperty* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetValue(const FProperty* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;

	FPropertyAccess::Result GetValueData(void*& OutAddress) const override;
	FPropertyAccess::Result GetValueAsFormattedString(FString& OutValue, EPropertyPortFlags PortFlags = PPF_PropertyWindow) const override;
	FPropertyAccess::Result GetValueAsDisplayString(FString& OutValue, EPropertyPortFlags PortFlags = PPF_PropertyWindow) const override;
	FPropertyAccess::Result GetValueAsFormattedText(FText& OutValue) const override;
	FPropertyAccess::Result GetValueAsDisplayText(FText& OutValue) const override;
	FPropertyAccess::Result SetValueFromFormattedString(const FString& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result SetObjectValueFromSelection() override;
	bool GeneratePossibleValues(TArray<TSharedPtr<FString>>& OutOptionStrings, TArray<FText>& OutToolTips, TArray<bool>& OutRestrictedItems) override;
	// Takes one text per edited object, matched by position, where SetValueFromFormattedString
	// gives a single text to all of them.
	FPropertyAccess::Result SetPerObjectValues(const TArray<FString>& PerObjectValues, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result GetPerObjectValues(TArray<FString>& OutPerObjectValues) const override;
	FPropertyAccess::Result SetPerObjectValue(const int32 ObjectIndex, const FString& ObjectValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) override;
	FPropertyAccess::Result GetPerObjectValue(const int32 ObjectIndex, FString& OutObjectValue) const override;
	int32 GetNumPerObjectValues() const override;

	// The node broadcasts its value-changed list from NotifyPostChange, after the objects had
	// PostEditChangeProperty, so a listener already finds the new value in place.
	void SetOnPropertyValueChanged(const FSimpleDelegate& InOnPropertyValueChanged) override;
	// Child broadcasts climb the whole chain of parents: an edit of C in A.B.C reaches the child
	// listeners of B and then of A, but not those of C itself.
	void SetOnChildPropertyValueChanged(const FSimpleDelegate& InOnChildPropertyValueChanged) override;
	void SetOnPropertyValuePreChange(const FSimpleDelegate& InOnPropertyValuePreChange) override;
	void SetOnChildPropertyValuePreChange(const FSimpleDelegate& InOnChildPropertyValuePreChange) override;
	void SetOnPropertyResetToDefault(const FSimpleDelegate& InOnPropertyResetToDefault) override;
	// Comes before the write and is paired with NotifyPostChange after it.
	// FPropertyNode::ApplyEdit sends both itself, so edits made through it need no extra calls.
	void NotifyPreChange() override;
	void NotifyPostChange(EPropertyChangeType::Type ChangeType = EPropertyChangeType::Unspecified) override;
	void NotifyFinishedChangingProperties() override;

	// The node's search looks at all direct members before it goes deeper, so a direct member wins
	// over a nested one of the same name.
	TSharedPtr<IPropertyHandle> GetChildHandle(FName ChildName, bool bRecurse = true) const override;
	TSharedPtr<IPropertyHandle> GetChildHandle(uint32 Index) const override;
	TSharedPtr<IPropertyHandle> GetParentHandle() const override;
	// A map's key has a node of its own, which FPropertyNode::GetNumChildNodes hangs on the node
	// of the pair's value.
	TSharedPtr<IPropertyHandle> GetKeyHandle() const override;
	FPropertyAccess::Result GetNumChildren(uint32& OutNumChildren) const override;
	uint32 GetNumOuterObjects() const override;
	void GetOuterObjects(TArray<UObject*>& OuterObjects) const override;
	void GetOuterPackages(TArray<UPackage*>& OuterPackages) const override;
	// Writing through a raw pointer runs no code of the node, so nobody hears of it: call
	// NotifyPreChange before and NotifyPostChange after. Pointers into a container's elements go
	// stale once the container is resized, so ask for them again instead of keeping them.
	void AccessRawData(TArray<void*>& RawData) override;
	void AccessRawData(TArray<const void*>& RawData) const override;
	void EnumerateRawData(const FEnumerateRawDataFuncRef& InRawDataCallback) override;
	void EnumerateConstRawData(const FEnumerateConstRawDataFuncRef& InRawDataCallback) const override;
	void RequestRebuildChildren() override;
	TArray<TSharedPtr<IPropertyHandle>> AddChildStructure(TSharedRef<FStructOnScope> ChildStructure) override;
	// The array, set and map handles take a TSharedRef, which cannot be empty, so a handle without
	// a node has nothing to build them from. Test the returned pointer before use.
	TSharedPtr<IPropertyHandleArray> AsArray() override;
	TSharedPtr<IPropertyHandleSet> AsSet() override;
	TSharedPtr<IPropertyHandleMap> AsMap() override;
	TSharedRef<SWidget> CreatePropertyNameWidget(const FText& NameOverride = FText::GetEmpty(),
		const FText& ToolTipOverride = FText::GetEmpty(), bool bDisplayResetToDefault = false, bool bDisplayText = true,
		bool bDisplayThumbnail = true) const override;
	TSharedRef<SWidget> CreatePropertyValueWidget(bool bDisplayDefaultPropertyButtons = true) const override;
	void ResetToDefault() override;
	bool DiffersFromDefault() const override;
	bool CanResetToDefault() const override;
	void ExecuteCustomResetToDefault(const FResetToDefaultOverride& OnCustomResetToDefault) override;
	FText GetResetToDefaultLabel() const override;
	void MarkHiddenByCustomization() override;
	void MarkResetToDefaultCustomized(bool bCustomized = true) override;
	void ClearResetToDefaultCustomized() override;
	bool IsCustomized() const override;
	bool IsResetToDefaultCustomized() const override;
	// Two separate handle objects can share one node, so comparing the handle pointers does not
	// tell whether they stand for the same property.
	bool IsSamePropertyNode(TSharedPtr<IPropertyHandle> OtherHandle) const override;
	void AddRestriction(TSharedRef<const FPropertyRestriction> Restriction) override;
	bool IsRestricted(const FString& Value) const override;
	bool IsRestricted(const FString& Value, TArray<FText>& OutReasons) const override;
	bool GenerateRestrictionToolTip(const FString& Value, FText& OutTooltip) const override;
	void SetIgnoreValidation(bool bInIgnore) override;

private:
	// The body is not in this header, so the template can be instantiated only where its
	// definition is visible; the public overloads are what other files call.
	template <typename ValueType>
	FPropertyAccess::Result GetTypedValue(ValueType& OutValue) const;
	template <typename ValueType>
	FPropertyAccess::Result SetTypedValue(const ValueType& InValue);

	// Shared ownership: the node outlives its removal from its parent's children while a handle
	// holds it. When a container shrinks, such a node loses its delegates and its value address
	// becomes null, so reads and edits through it fail instead of touching freed elements.
	TSharedPtr<FPropertyNode> Node;
};

// An array property through its handle: element edits fire the array node's delegates.
class FPropertyHandleArrayImpl : public IPropertyHandleArray
{
public:
	// The shared reference guarantees a node, so the methods need no empty check. That the node is
	// an array is left to the caller.
	explicit FPropertyHandleArrayImpl(const TSharedRef<FPropertyNode>& InNode);

	FPropertyAccess::Result AddItem() override;
	FPropertyAccess::Result EmptyArray() override;
	// With three elements, indices 0 to 2 name elements and 3 is the end; bIndexMayBeEnd of
	// EditArrays decides whether that last one is accepted.
	FPropertyAccess::Result Insert(int32 Index) override;
	FPropertyAccess::Result DuplicateItem(int32 Index) override;
	FPropertyAccess::Result DeleteItem(int32 Index) override;
	// EditArrays checks a single Index, so an operation with two positions, like this one and
	// MoveElementTo, has to have its other position checked separately.
	FPropertyAccess::Result SwapItems(int32 FirstIndex, int32 SecondIndex) override;
	FPropertyAccess::Result GetNumElements(uint32& OutNumItems) const override;
	FPropertyAccess::Result MoveElementTo(int32 OriginalIndex, int32 NewIndex) override;
	// The delegate is a non-const reference, so the caller must pass a named variable; a temporary
	// does not bind.
	void SetOnNumElementsChanged(FSimpleDelegate& InOnNumElementsChanged) override;
	// A shared reference is never null, so a missing element cannot be reported by a null handle:
	// test IsValidHandle() on the result.
	TSharedRef<IPropertyHandle> GetElement(int32 Index) const override;

private:
	// An edit of every object's array that changes its length or order; Index must be valid in each
	// (Index < 0: no index is needed).
	FPropertyAccess::Result EditArrays(int32 Index, bool bIndexMayBeEnd, EPropertyChangeType::Type ChangeType,
		TFunctionRef<void(FScriptArrayHelper& Array)> Edit);

	// Keeps the array's node alive for as long as this object exists, even when the handle it came
	// from is gone.
	TSharedRef<FPropertyNode> Node;
};

// What a set's and a map's handles share: edits of every object's container that fire the
// container node's delegates. Elements are counted in order, skipping the holes removals leave.
class FPropertyHandleHashedContainerImpl
{
public:
	// Accepts any node without a check. The ops type given to the templates below must match the
	// node's container kind, set or map.
	explicit FPropertyHandleHashedContainerImpl(const TSharedRef<FPropertyNode>& InNode);

protected:
	// Fails unless every object's container passes CanEdit and (Index != INDEX_NONE) holds an
	// element at Index; Edit gets the element's storage index.
	FPropertyAccess::Result EditContainers(int32 Index, EPropertyChangeType::Type ChangeType, TFunctionRef<bool(uint8* Container)> CanEdit,
		TFunctionRef<void(uint8* Container, int32 SparseIndex)> Edit);
	// One number stands for the containers of all objects, so it means something only on Success;
	// containers of different lengths have no common count.
	FPropertyAccess::Result CountElements(uint32& OutNumElements) const;
	// True when the container of some object passes Holds.
	bool AnyContainerHolds(TFunctionRef<bool(const uint8* Container)> Holds) const;

	// The operations both handles offer, by the ops of their container kind (in the source file).
	template <typename TOps>
	bool HoldsDefaultKey() const;
	// Keys are unique in a set and in a map, so a default key can be added only to a container
	// that has none yet. HoldsDefaultKey asks that question beforehand.
	template <typename TOps>
	FPropertyAccess::Result AddDefaultKey();
	// Index counts elements, not storage slots. With slots used, hole, used, Index 1 is the
	// element in slot 2, and EditContainers hands that slot number to the edit.
	template <typename TOps>
	FPropertyAccess::Result DeleteAt(int32 Index);
	template <typename TOps>
	FPropertyAccess::Result EmptyAll();

	// Protected so that the set and map handles can reach the node's OnNumElementsChanged list
	// directly.
	TSharedRef<FPropertyNode> Node;
};

// A set property through its handle.
class FPropertyHandleSetImpl : public IPropertyHandleSet, private FPropertyHandleHashedContainerImpl
{
public:
	// The shared base is inherited privately: it lends its code, and outside code cannot treat a
	// set handle as the base class.
	explicit FPropertyHandleSetImpl(const TSharedRef<FPropertyNode>& InNode)
		: FPropertyHandleHashedContainerImpl(InNode)
	{
	}

	// Worth asking before AddItem, since a set cannot hold a second default element.
	bool HasDefaultElement() override;
	FPropertyAccess::Result AddItem() override;
	FPropertyAccess::Result Empty() override;
	FPropertyAccess::Result DeleteItem(int32 Index) override;
	// Goes through the same CountElements as the map handle, so both report differing lengths in
	// the same way.
	FPropertyAccess::Result GetNumElements(uint32& OutNumElements) override
	{
		return CountElements(OutNumElements);
	}
	// Adds to the node's list and replaces nothing, so calling twice registers two listeners. They
	// belong to the node: they remain when this handle is destroyed and go when
	// FPropertyNode::Reset clears the list.
	void SetOnNumElementsChanged(FSimpleDelegate& InOnNumElementsChanged) override
	{
		Node->OnNumElementsChanged.Add(InOnNumElementsChanged);
	}
};

// A map property through its handle.
class FPropertyHandleMapImpl : public IPropertyHandleMap, private FPropertyHandleHashedContainerImpl
{
public:
	explicit FPropertyHandleMapImpl(const TSharedRef<FPropertyNode>& InNode)
		: FPropertyHandleHashedContainerImpl(InNode)
	{
	}

	// Looks at keys alone; a pair whose value is default but whose key is not does not count.
	bool HasDefaultKey() override;
	FPropertyAccess::Result AddItem() override;
	FPropertyAccess::Result Empty() override;
	// Index is the pair's position among the existing pairs, the same number the pair's node
	// carries, and not a slot of the map's storage.
	FPropertyAccess::Result DeleteItem(int32 Index) override;
	FPropertyAccess::Result GetNumElements(uint32& OutNumElements) override
	{
		return CountElements(OutNumElements);
	}
	// As for a set, each call adds one more listener to the node, which then owns it independently
	// of this handle.
	void SetOnNumElementsChanged(FSimpleDelegate& InOnNumElementsChanged) override
	{
		Node->OnNumElementsChanged.Add(InOnNumElementsChanged);
	}
};
