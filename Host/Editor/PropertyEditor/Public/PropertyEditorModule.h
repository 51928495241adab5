// FPropertyEditorModule: the property editor ("PropertyEditor"). It keeps the class layouts and the
// property-type layouts by name and the open Details views, and makes new views.
//
// Everything a client calls is virtual, so a customization module reaches it through the module
// manager and links none of it.
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "PropertyEditorDelegates.h"
#include "Templates/SharedPointer.h"

class UClass;
class UObject;
class UStruct;
class IDetailsView;
class IPropertyHandle;
struct FDetailsViewArgs;
struct FPropertyEditorModuleState;

namespace FPropertyAccess
{
enum Result
{
	// The selected objects hold different values.
	MultipleValues,
	// The value could not be read or written (no property, wrong type, read-only).
	Fail,
	Success
};
} // namespace FPropertyAccess

namespace EPropertyNamePlacement
{
enum Type
{
	Hidden,
	Left,
	Right,
	Inside
};
} // namespace EPropertyNamePlacement

// Decides, for a property of a registered type, whether that registration applies to it.
class IPropertyTypeIdentifier
{
public:
	virtual ~IPropertyTypeIdentifier() {}

	virtual bool IsPropertyTypeCustomized(const IPropertyHandle& PropertyHandle) const = 0;
};

class PROPERTYEDITOR_API FPropertyEditorModule : public IModuleInterface
{
public:
	FPropertyEditorModule();
	~FPropertyEditorModule() override;

	void StartupModule() override;
	void ShutdownModule() override;

	// The layout of a class (and of its subclasses): the factory is called each time a view builds a
	// layout for a selection that shows the class. A second registration under one name replaces the
	// first and keeps its place in the order.
	virtual void RegisterCustomClassLayout(FName ClassName, FOnGetDetailCustomizationInstance DetailLayoutDelegate);
	virtual void UnregisterCustomClassLayout(FName ClassName);

	// The layout of every shown property of a struct type, by the struct's reflected name
	// ("BuildDataCpp"). With an identifier, the layout applies only where the identifier says so.
	virtual void RegisterCustomPropertyTypeLayout(FName PropertyTypeName,
		FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate,
		TSharedPtr<IPropertyTypeIdentifier> Identifier = nullptr);
	virtual void UnregisterCustomPropertyTypeLayout(
		FName PropertyTypeName, TSharedPtr<IPropertyTypeIdentifier> InIdentifier = nullptr);

	// Rebuilds every open view, so that it picks up the layouts registered or withdrawn since.
	virtual void NotifyCustomizationModuleChanged();

	// A new Details view. It stays open while a reference to it is held.
	virtual TSharedRef<IDetailsView> CreateDetailView(const FDetailsViewArgs& DetailsViewArgs);

	// The open view made with that identifier (FDetailsViewArgs::ViewIdentifier), if any.
	virtual TSharedPtr<IDetailsView> FindDetailView(const FName ViewIdentifier) const;

	// Rebuilds every open view that shows one of the objects.
	virtual void UpdatePropertyViews(const TArray<UObject*>& NewObjectList);

	// Whether a layout is registered for the class name or the struct name.
	virtual bool HasCustomClassLayout(FName ClassName) const;
	virtual bool HasCustomPropertyTypeLayout(FName PropertyTypeName) const;

	// The host's registries and views (the engine keeps them as members of this class).
	FPropertyEditorModuleState& GetState() const
	{
		return *State;
	}

private:
	FPropertyEditorModuleState* State;
};
