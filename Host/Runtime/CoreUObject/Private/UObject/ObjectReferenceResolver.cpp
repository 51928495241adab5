#include "UObject/ObjectReferenceResolver.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Per thread, so a reader that installs its own resolver does not redirect imports running
	// elsewhere at the same time.
	FObjectReferenceResolver::FResolveFunction& InstalledResolver()
	{
		thread_local FObjectReferenceResolver::FResolveFunction Resolver;
		return Resolver;
	}
} // namespace

UObject* FObjectReferenceResolver::Resolve(const FObjectReferenceRequest& Request)
{
	const FResolveFunction& Resolver = InstalledResolver();
	return Resolver ? Resolver(Request) : DefaultResolve(Request);
}

UObject* FObjectReferenceResolver::DefaultResolve(const FObjectReferenceRequest& Request)
{
	if (Request.Path.IsEmpty())
	{
		return nullptr;
	}
	const TCHAR* Path = *Request.Path;
	// Relative to the import context: a pasted actor's own components, "PersistentLevel.Actor_2"
	// seen from an actor of that level's world.
	for (UObject* Scope = Request.OwnerObject; Scope; Scope = Scope->GetOuter())
	{
		if (UObject* Found = StaticFindObject(nullptr, Scope, Path))
		{
			return Found;
		}
	}
	if (UObject* Found = StaticFindObject(nullptr, nullptr, Path))
	{
		return Found;
	}
	// A bare name anywhere: one of the required class if there is one, else whatever has the name
	// (which the property then rejects with a message naming its class).
	if (Request.RequiredClass)
	{
		if (UObject* Found = StaticFindObject(Request.RequiredClass, ANY_PACKAGE, Path))
		{
			return Found;
		}
	}
	return StaticFindObject(nullptr, ANY_PACKAGE, Path);
}

FObjectReferenceResolver::FResolveFunction FObjectReferenceResolver::SetResolver(FResolveFunction NewResolver)
{
	FResolveFunction Previous = MoveTemp(InstalledResolver());
	InstalledResolver() = MoveTemp(NewResolver);
	return Previous;
}

FScopedObjectReferenceResolver::FScopedObjectReferenceResolver(FObjectReferenceResolver::FResolveFunction Resolver)
	: Previous(FObjectReferenceResolver::SetResolver(MoveTemp(Resolver)))
{
}

FScopedObjectReferenceResolver::~FScopedObjectReferenceResolver()
{
	FObjectReferenceResolver::SetResolver(MoveTemp(Previous));
}
