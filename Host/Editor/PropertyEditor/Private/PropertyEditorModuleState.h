// What the property editor module keeps: the registered layouts and the open views.
#pragma once

#include "CoreMinimal.h"
#include "PropertyEditorModule.h"

class SDetailsView;

struct FClassLayoutRegistration
{
	FName ClassName;
	FOnGetDetailCustomizationInstance Factory;
};

struct FPropertyTypeLayoutRegistration
{
	FOnGetPropertyTypeCustomizationInstance Factory;
	TSharedPtr<IPropertyTypeIdentifier> Identifier;
};

struct FPropertyTypeLayoutRegistrations
{
	FName TypeName;
	// Registrations with an identifier are asked first; the one without applies otherwise.
	TArray<FPropertyTypeLayoutRegistration> Layouts;
};

// A list of per-type registrations, as the module, a view and a layout builder keep them.
// Set registers Factory for Identifier, replacing what was registered for it; Remove drops it, and
// the type's entry with its last registration.
FPropertyTypeLayoutRegistrations& FindOrAddPropertyTypeLayouts(TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName);
const FPropertyTypeLayoutRegistrations* FindPropertyTypeLayouts(const TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName);
void SetPropertyTypeLayout(TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName,
	FOnGetPropertyTypeCustomizationInstance Factory, const TSharedPtr<IPropertyTypeIdentifier>& Identifier);
void RemovePropertyTypeLayout(TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName,
	const TSharedPtr<IPropertyTypeIdentifier>& Identifier);

struct FPropertyEditorModuleState
{
	// In registration order: class layouts run in this order.
	TArray<FClassLayoutRegistration> ClassLayouts;
	TArray<FPropertyTypeLayoutRegistrations> PropertyTypeLayouts;
	// Every view made by the module that is still open.
	TArray<TWeakPtr<SDetailsView>> Views;

	const FClassLayoutRegistration* FindClassLayout(FName ClassName) const;
	int32 FindClassLayoutIndex(FName ClassName) const;
	const FPropertyTypeLayoutRegistrations* FindPropertyTypeLayouts(FName TypeName) const;

	// The open views (views no longer referenced are dropped from the list).
	TArray<TSharedRef<SDetailsView>> GetOpenViews();
};
