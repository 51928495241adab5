// IDetailsView: a Details panel showing the properties of the selected objects.
#pragma once

#include "CoreMinimal.h"
#include "Host/DetailsViewDrawing.h"
#include "PropertyEditorDelegates.h"
#include "PropertyEditorModule.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Widgets/SCompoundWidget.h"

class UClass;
class UObject;
class UStruct;
class FNotifyHook;
class IPropertyHandle;

// Whether properties that may only be edited on class defaults get rows.
enum class EEditDefaultsOnlyNodeVisibility : uint8
{
	Show,
	Hide,
	// Shown only when every selected object is a class default object.
	Automatic,
};

struct FDetailsViewArgs
{
	enum ENameAreaSettings
	{
		HideNameArea,
		ObjectsUseNameArea,
		ActorsUseNameArea,
		ComponentsAndActorsUseNameArea,
	};

	FNotifyHook* NotifyHook;
	ENameAreaSettings NameAreaSettings;
	EEditDefaultsOnlyNodeVisibility DefaultsOnlyVisibility;
	FName ViewIdentifier;
	float ColumnWidth;
	bool bUpdatesFromSelection;
	bool bLockable;
	bool bAllowSearch;
	bool bHideSelectionTip;
	bool bSearchInitialKeyFocus;
	bool bShowOptions;
	bool bShowModifiedPropertiesOption;
	bool bAllowMultipleTopLevelObjects;
	bool bForceHiddenPropertyVisibility;
	bool bShowScrollBar;

	FDetailsViewArgs(const bool InUpdateFromSelection = false, const bool InLockable = false, const bool InAllowSearch = true,
		const ENameAreaSettings InNameAreaSettings = ActorsUseNameArea, const bool InHideSelectionTip = false,
		FNotifyHook* InNotifyHook = NULL, const bool InSearchInitialKeyFocus = false, FName InViewIdentifier = NAME_None)
		: NotifyHook(InNotifyHook)
		, NameAreaSettings(InNameAreaSettings)
		, DefaultsOnlyVisibility(EEditDefaultsOnlyNodeVisibility::Show)
		, ViewIdentifier(InViewIdentifier)
		, ColumnWidth(0.65f)
		, bUpdatesFromSelection(InUpdateFromSelection)
		, bLockable(InLockable)
		, bAllowSearch(InAllowSearch)
		, bHideSelectionTip(InHideSelectionTip)
		, bSearchInitialKeyFocus(InSearchInitialKeyFocus)
		, bShowOptions(true)
		, bShowModifiedPropertiesOption(true)
		, bAllowMultipleTopLevelObjects(false)
		, bForceHiddenPropertyVisibility(false)
		, bShowScrollBar(true)
	{
	}
};

class IDetailsView : public SCompoundWidget
{
public:
	// The objects to show. Several objects of one class or of related classes share a layout, that
	// of their common base class.
	virtual void SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh = false, bool bOverrideLock = false) = 0;
	virtual void SetObjects(const TArray<TWeakObjectPtr<UObject>>& InObjects, bool bForceRefresh = false,
		bool bOverrideLock = false) = 0;
	virtual void SetObject(UObject* InObject, bool bForceRefresh = false) = 0;

	// Drops the selected objects that no longer exist and rebuilds if any did.
	virtual void RemoveInvalidObjects() = 0;

	virtual const TArray<TWeakObjectPtr<UObject>>& GetSelectedObjects() const = 0;

	virtual bool HasClassDefaultObject() const = 0;

	// Rebuilds the layout: the running layouts are released and new ones made.
	virtual void ForceRefresh() = 0;

	virtual void ClearSearch() = 0;

	virtual bool IsLocked() const = 0;

	virtual FName GetIdentifier() const = 0;

	// Layouts that apply to this view only.
	virtual void RegisterInstancedCustomPropertyLayout(UStruct* Class, FOnGetDetailCustomizationInstance DetailLayoutDelegate) = 0;
	virtual void UnregisterInstancedCustomPropertyLayout(UStruct* Class) = 0;
	virtual void RegisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName,
		FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate,
		TSharedPtr<IPropertyTypeIdentifier> Identifier = nullptr) = 0;
	virtual void UnregisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName,
		TSharedPtr<IPropertyTypeIdentifier> Identifier = nullptr) = 0;

	// A layout that runs before every other on this view.
	virtual void SetGenericLayoutDetailsDelegate(FOnGetDetailCustomizationInstance OnGetGenericDetails) = 0;

	virtual void SetIsPropertyEditingEnabledDelegate(FIsPropertyEditingEnabled IsPropertyEditingEnabled) = 0;
	virtual bool IsPropertyEditingEnabled() const = 0;

	virtual FOnFinishedChangingProperties& OnFinishedChangingProperties() const = 0;

	// ---- Host additions: the designer's actions and the drawing. -----------------------------------

	// Evaluates every visibility and enabled attribute of the layout now, and keeps the results for
	// the drawing. Allocates nothing.
	virtual void EvaluateAttributes() = 0;

	// Evaluates the attributes and returns the panel as it stands.
	virtual FDetailsViewDrawing Draw() = 0;

	// The handle behind the row at a path in the drawing's form ("RoleAnimData.MaxWalkSpeed",
	// "RuntimeTransforms(3)"). A miss gives an empty pointer and, in OutError, the paths valid at the
	// point where the path went wrong.
	virtual TSharedPtr<IPropertyHandle> FindRowHandle(const FString& Path, FString* OutError = nullptr) = 0;

	// Sets a row's value from text through the row's handle, as the designer typing it would (change
	// callbacks run; nothing is told when no value changes, and then bOutChanged is false). False,
	// with the reason in OutError, for an unknown path or a value the property does not take. An
	// index one past the end of an array appends the element.
	virtual bool SetRowValue(const FString& Path, const FString& Value, FString* OutError = nullptr, bool* bOutChanged = nullptr) = 0;

	// Presses a button, named by its caption or its function's name. False, with the buttons there
	// are in OutError, when there is none.
	virtual bool PressButton(const FString& CaptionOrFunctionName, FString* OutError = nullptr) = 0;

	// Expands or collapses the row at a path (array elements are built only while their row is open).
	virtual bool SetRowExpansion(const FString& Path, bool bExpanded, FString* OutError = nullptr) = 0;
};
