// IPropertyHandle: one property as a Details view shows it, over every selected object at once (a
// top-level property, a struct member, an array element). Reading reports MultipleValues when the
// objects differ; writing writes every object and tells them, the handle's delegates and the view.
#pragma once

#include "CoreMinimal.h"
#include "PropertyEditorModule.h"
#include "Templates/Function.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"
#include "Widgets/SWidget.h"

class FPropertyRestriction;
class FResetToDefaultOverride;
class FStructOnScope;
class IPropertyHandleArray;
class IPropertyHandleMap;
class IPropertyHandleSet;
class UPackage;
struct FAssetData;

namespace EPropertyValueSetFlags
{
typedef uint32 Type;

// Normal behaviour: one undo step, the change is final.
const Type DefaultFlags = 0;
// No undo step.
const Type NotTransactable = 1 << 0;
// The change is one of a series (a slider being dragged); a final change follows.
const Type InteractiveChange = 1 << 1;
// Instanced objects in the value are duplicated for each edited object.
const Type InstanceObjects = 1 << 2;
} // namespace EPropertyValueSetFlags

// Called for each edited object's copy of the value: its address, its index, and how many there are.
// Returning false stops the walk.
typedef TFunctionRef<bool(void* RawData, const int32 DataIndex, const int32 NumDatas)> FEnumerateRawDataFuncRef;
typedef TFunctionRef<bool(const void* RawData, const int32 DataIndex, const int32 NumDatas)> FEnumerateConstRawDataFuncRef;

class IPropertyHandle : public TSharedFromThis<IPropertyHandle>
{
public:
	virtual ~IPropertyHandle() {}

	// Whether a property is behind this handle (false for a name the layout could not find).
	virtual bool IsValidHandle() const = 0;

	// Whether the property is read-only here (a Visible* property, or one inside such a struct).
	virtual bool IsEditConst() const = 0;

	// Whether the value may be changed through this handle now.
	virtual bool IsEditable() const = 0;

	virtual const FFieldClass* GetPropertyClass() const = 0;

	virtual FProperty* GetProperty() const = 0;

	// The top-level property of the edited objects that holds this one.
	virtual FProperty* GetMetaDataProperty() const = 0;

	// The path from the edited object, in the form the text import takes ("RoleAnimData.MaxWalkSpeed",
	// "RuntimeTransforms(3)").
	virtual FString GeneratePathToProperty() const = 0;

	// The property's path through its owners, "Owner:Property".
	virtual FString GetPropertyPath() const = 0;

	// For a static-array element, its index; otherwise 0.
	virtual int32 GetArrayIndex() const = 0;

	// For an element of a dynamic array, set or map, its index; otherwise INDEX_NONE.
	virtual int32 GetIndexInArray() const = 0;

	virtual FText GetPropertyDisplayName() const = 0;
	virtual void SetPropertyDisplayName(FText InDisplayName) = 0;

	virtual FText GetToolTipText() const = 0;
	virtual void SetToolTipText(const FText& ToolTip) = 0;

	virtual FName GetDefaultCategoryName() const = 0;
	virtual FText GetDefaultCategoryText() const = 0;

	virtual bool HasMetaData(const FName& Key) const = 0;
	virtual const FString& GetMetaData(const FName& Key) const = 0;
	virtual bool GetBoolMetaData(const FName& Key) const = 0;
	virtual int32 GetIntMetaData(const FName& Key) const = 0;
	virtual float GetFloatMetaData(const FName& Key) const = 0;
	virtual UClass* GetClassMetaData(const FName& Key) const = 0;
	virtual void SetInstanceMetaData(const FName& Key, const FString& Value) = 0;
	virtual const FString* GetInstanceMetaData(const FName& Key) const = 0;
	virtual const TMap<FName, FString>* GetInstanceMetaDataMap() const = 0;

	// Documentation pages the editor links a property's row to (none in this editor).
	virtual bool HasDocumentation() = 0;
	virtual FString GetDocumentationLink() = 0;
	virtual FString GetDocumentationExcerptName() = 0;

	// Values by type. A handle of another type answers Fail; MultipleValues leaves OutValue as it was.
	// The uint8 forms serve byte and enum properties alike.
	virtual FPropertyAccess::Result GetValue(float& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(double& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(bool& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(int8& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(int16& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(int32& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(int64& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(uint8& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(uint16& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(uint32& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(uint64& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FString& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FText& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FName& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FVector& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FVector2D& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FVector4& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FQuat& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FRotator& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(UObject*& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(const UObject*& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FAssetData& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(FProperty*& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValue(const FProperty*& OutValue) const = 0;

	virtual FPropertyAccess::Result SetValue(const float& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const double& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const bool& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const int8& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const int16& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const int32& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const int64& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const uint8& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const uint16& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const uint32& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const uint64& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FString& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FText& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FName& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FVector& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FVector2D& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FVector4& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FQuat& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FRotator& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(UObject* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const UObject* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FAssetData& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const TCHAR* InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(FProperty* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result SetValue(const FProperty* const& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;

	// The address of the value when every object holds the same one (MultipleValues otherwise).
	virtual FPropertyAccess::Result GetValueData(void*& OutAddress) const = 0;

	// The value as text in the import and export syntax; the Display forms are what the panel shows
	// (an enumerator's display name).
	virtual FPropertyAccess::Result GetValueAsFormattedString(FString& OutValue, EPropertyPortFlags PortFlags = PPF_PropertyWindow) const = 0;
	virtual FPropertyAccess::Result GetValueAsDisplayString(FString& OutValue, EPropertyPortFlags PortFlags = PPF_PropertyWindow) const = 0;
	virtual FPropertyAccess::Result GetValueAsFormattedText(FText& OutValue) const = 0;
	virtual FPropertyAccess::Result GetValueAsDisplayText(FText& OutValue) const = 0;

	// Sets the value of every object from text in the import syntax.
	virtual FPropertyAccess::Result SetValueFromFormattedString(const FString& InValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;

	// An object reference set to the asset selected in the content browser.
	virtual FPropertyAccess::Result SetObjectValueFromSelection() = 0;

	// The choices of an enumerated value: each one's text, tool tip and whether a restriction
	// disables it. False when the property has no such choices.
	virtual bool GeneratePossibleValues(TArray<TSharedPtr<FString>>& OutOptionStrings, TArray<FText>& OutToolTips,
		TArray<bool>& OutRestrictedItems) = 0;

	// One text per edited object, in selection order.
	virtual FPropertyAccess::Result SetPerObjectValues(const TArray<FString>& PerObjectValues, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result GetPerObjectValues(TArray<FString>& OutPerObjectValues) const = 0;
	virtual FPropertyAccess::Result SetPerObjectValue(const int32 ObjectIndex, const FString& ObjectValue, EPropertyValueSetFlags::Type Flags = EPropertyValueSetFlags::DefaultFlags) = 0;
	virtual FPropertyAccess::Result GetPerObjectValue(const int32 ObjectIndex, FString& OutObjectValue) const = 0;
	virtual int32 GetNumPerObjectValues() const = 0;

	// Change notifications. Each call adds a binding; every handle of the same row shares them.
	// After a change through the view: the changed property's value-changed delegates, then the
	// child-changed delegates of every property that holds it, nearest first.
	virtual void SetOnPropertyValueChanged(const FSimpleDelegate& InOnPropertyValueChanged) = 0;
	virtual void SetOnChildPropertyValueChanged(const FSimpleDelegate& InOnChildPropertyValueChanged) = 0;
	virtual void SetOnPropertyValuePreChange(const FSimpleDelegate& InOnPropertyValuePreChange) = 0;
	virtual void SetOnChildPropertyValuePreChange(const FSimpleDelegate& InOnChildPropertyValuePreChange) = 0;
	virtual void SetOnPropertyResetToDefault(const FSimpleDelegate& InOnPropertyResetToDefault) = 0;

	// The objects' PreEditChange and PostEditChangeProperty with this property, for an edit made
	// directly on the raw data.
	virtual void NotifyPreChange() = 0;
	virtual void NotifyPostChange(EPropertyChangeType::Type ChangeType = EPropertyChangeType::Unspecified) = 0;
	virtual void NotifyFinishedChangingProperties() = 0;

	// A member of a struct by name (searching nested structs when bRecurse); empty when there is none
	// or when this handle is a container.
	virtual TSharedPtr<IPropertyHandle> GetChildHandle(FName ChildName, bool bRecurse = true) const = 0;
	// A child by index: a struct's shown member, an element of an array or set, a map's value (its
	// key through GetKeyHandle).
	virtual TSharedPtr<IPropertyHandle> GetChildHandle(uint32 Index) const = 0;
	virtual TSharedPtr<IPropertyHandle> GetParentHandle() const = 0;
	virtual TSharedPtr<IPropertyHandle> GetKeyHandle() const = 0;
	virtual FPropertyAccess::Result GetNumChildren(uint32& OutNumChildren) const = 0;

	virtual uint32 GetNumOuterObjects() const = 0;
	virtual void GetOuterObjects(TArray<UObject*>& OuterObjects) const = 0;
	virtual void GetOuterPackages(TArray<UPackage*>& OuterPackages) const = 0;

	// One address of the value per edited object, in selection order.
	virtual void AccessRawData(TArray<void*>& RawData) = 0;
	virtual void AccessRawData(TArray<const void*>& RawData) const = 0;
	virtual void EnumerateRawData(const FEnumerateRawDataFuncRef& InRawDataCallback) = 0;
	virtual void EnumerateConstRawData(const FEnumerateConstRawDataFuncRef& InRawDataCallback) const = 0;

	// Builds the children again (a customization changed what they are).
	virtual void RequestRebuildChildren() = 0;

	// Shows the members of a struct held outside the edited objects as children of this row; their
	// handles are returned.
	virtual TArray<TSharedPtr<IPropertyHandle>> AddChildStructure(TSharedRef<FStructOnScope> ChildStructure) = 0;

	// Container views; empty when the property is not of that kind.
	virtual TSharedPtr<IPropertyHandleArray> AsArray() = 0;
	virtual TSharedPtr<IPropertyHandleSet> AsSet() = 0;
	virtual TSharedPtr<IPropertyHandleMap> AsMap() = 0;

	// Standard widgets of the property's row.
	virtual TSharedRef<SWidget> CreatePropertyNameWidget(const FText& NameOverride = FText::GetEmpty(),
		const FText& ToolTipOverride = FText::GetEmpty(), bool bDisplayResetToDefault = false, bool bDisplayText = true,
		bool bDisplayThumbnail = true) const = 0;
	virtual TSharedRef<SWidget> CreatePropertyValueWidget(bool bDisplayDefaultPropertyButtons = true) const = 0;

	virtual void ResetToDefault() = 0;
	virtual bool DiffersFromDefault() const = 0;
	// Whether the reset-to-default button would do anything.
	virtual bool CanResetToDefault() const = 0;
	// What a row's overridden reset button does: the override's handler with this handle (a plain
	// reset when it has none).
	virtual void ExecuteCustomResetToDefault(const FResetToDefaultOverride& OnCustomResetToDefault) = 0;
	virtual FText GetResetToDefaultLabel() const = 0;

	// Marks the property as placed by a customization, so its default row is not built.
	virtual void MarkHiddenByCustomization() = 0;
	virtual void MarkResetToDefaultCustomized(bool bCustomized = true) = 0;
	virtual void ClearResetToDefaultCustomized() = 0;
	virtual bool IsCustomized() const = 0;
	virtual bool IsResetToDefaultCustomized() const = 0;

	virtual bool IsSamePropertyNode(TSharedPtr<IPropertyHandle> OtherHandle) const = 0;

	// Values the property may not take here. Every handle of the same row shares them.
	virtual void AddRestriction(TSharedRef<const FPropertyRestriction> Restriction) = 0;
	virtual bool IsRestricted(const FString& Value) const = 0;
	virtual bool IsRestricted(const FString& Value, TArray<FText>& OutReasons) const = 0;
	// The reasons a value is restricted, one per line; false when it is not.
	virtual bool GenerateRestrictionToolTip(const FString& Value, FText& OutTooltip) const = 0;

	// Skips the checks a value widget makes before it sets a value.
	virtual void SetIgnoreValidation(bool bInIgnore) = 0;
};

// An array property seen through a handle.
class IPropertyHandleArray
{
public:
	virtual ~IPropertyHandleArray() {}

	virtual FPropertyAccess::Result AddItem() = 0;
	virtual FPropertyAccess::Result EmptyArray() = 0;
	virtual FPropertyAccess::Result Insert(int32 Index) = 0;
	virtual FPropertyAccess::Result DuplicateItem(int32 Index) = 0;
	virtual FPropertyAccess::Result DeleteItem(int32 Index) = 0;
	virtual FPropertyAccess::Result SwapItems(int32 FirstIndex, int32 SecondIndex) = 0;
	virtual FPropertyAccess::Result GetNumElements(uint32& OutNumItems) const = 0;
	virtual FPropertyAccess::Result MoveElementTo(int32 OriginalIndex, int32 NewIndex) = 0;
	virtual void SetOnNumElementsChanged(FSimpleDelegate& InOnNumElementsChanged) = 0;
	virtual TSharedRef<IPropertyHandle> GetElement(int32 Index) const = 0;
};

// A set property seen through a handle.
class IPropertyHandleSet
{
public:
	virtual ~IPropertyHandleSet() {}

	virtual bool HasDefaultElement() = 0;
	virtual FPropertyAccess::Result AddItem() = 0;
	virtual FPropertyAccess::Result Empty() = 0;
	virtual FPropertyAccess::Result DeleteItem(int32 Index) = 0;
	virtual FPropertyAccess::Result GetNumElements(uint32& OutNumElements) = 0;
	virtual void SetOnNumElementsChanged(FSimpleDelegate& InOnNumElementsChanged) = 0;
};

// A map property seen through a handle.
class IPropertyHandleMap
{
public:
	virtual ~IPropertyHandleMap() {}

	virtual bool HasDefaultKey() = 0;
	virtual FPropertyAccess::Result AddItem() = 0;
	virtual FPropertyAccess::Result Empty() = 0;
	virtual FPropertyAccess::Result DeleteItem(int32 Index) = 0;
	virtual FPropertyAccess::Result GetNumElements(uint32& OutNumElements) = 0;
	virtual void SetOnNumElementsChanged(FSimpleDelegate& InOnNumElementsChanged) = 0;
};
