// How an object reference read from text (Class'"Path"', Class'Path', a bare path) becomes an
// object. Object and class properties ask FObjectReferenceResolver::Resolve; a reader with its own
// notion of where objects live (a level being loaded, whose objects are made in a first pass)
// installs its own function for the time it reads, with FScopedObjectReferenceResolver.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"

class FProperty;
class UClass;
class UObject;

// One reference to resolve.
struct FObjectReferenceRequest
{
	// The path without class name and quotes: "/Game/Meshes/Cube.Cube", "PersistentLevel.Actor_2",
	// "StaticMeshComponent0".
	FString Path;
	// The class name written before the path ("StaticMesh", "/Script/Engine.StaticMesh"), empty
	// when the text had none.
	FString ClassName;
	// The class the property accepts (narrowed to the written class when that one is known and
	// derives from it). The property checks the result against it, so a resolver may return an
	// object of another class: it is rejected with a warning.
	UClass* RequiredClass = nullptr;
	// The object the value is imported into (the import context), or null.
	UObject* OwnerObject = nullptr;
	int32 PortFlags = 0;
	// The property being imported.
	const FProperty* Property = nullptr;
};

class COREUOBJECT_API FObjectReferenceResolver
{
public:
	using FResolveFunction = TFunction<UObject*(const FObjectReferenceRequest& Request)>;

	// The object Request names, or null: the function installed on this thread, else DefaultResolve.
	static UObject* Resolve(const FObjectReferenceRequest& Request);

	// The engine's lookup order: inside the import context's outer chain (the owner, its outer, ...),
	// then the path as a fully qualified object, then by name in any package (the required class
	// first). Finds existing objects only; nothing is loaded.
	static UObject* DefaultResolve(const FObjectReferenceRequest& Request);

	// Installs NewResolver for imports on the calling thread (an empty function restores the
	// default) and returns the function it replaces.
	static FResolveFunction SetResolver(FResolveFunction NewResolver);

	// The class a reference names before its path ("StaticMesh", "/Script/Engine.StaticMesh"; Len
	// characters at Name, which need not be terminated), or null when there is none of that name.
	// Looked up once per name while an FScopedReferenceClassCache is open on the calling thread.
	static UClass* FindWrittenClass(const TCHAR* Name, int32 Len);
};

// While it lives, FindWrittenClass on this thread remembers each name's class: for a reader that
// meets the same few class names before thousands of paths and creates no class meanwhile.
class COREUOBJECT_API FScopedReferenceClassCache
{
public:
	FScopedReferenceClassCache();
	~FScopedReferenceClassCache();
	FScopedReferenceClassCache(const FScopedReferenceClassCache&) = delete;
	FScopedReferenceClassCache& operator=(const FScopedReferenceClassCache&) = delete;

	struct FEntries;

private:
	TUniquePtr<FEntries> Entries;
	FEntries* Previous = nullptr;
};

// Installs a resolver for its lifetime, then puts the previous one back.
class COREUOBJECT_API FScopedObjectReferenceResolver
{
public:
	explicit FScopedObjectReferenceResolver(FObjectReferenceResolver::FResolveFunction Resolver);
	~FScopedObjectReferenceResolver();
	FScopedObjectReferenceResolver(const FScopedObjectReferenceResolver&) = delete;
	FScopedObjectReferenceResolver& operator=(const FScopedObjectReferenceResolver&) = delete;

private:
	FObjectReferenceResolver::FResolveFunction Previous;
};
