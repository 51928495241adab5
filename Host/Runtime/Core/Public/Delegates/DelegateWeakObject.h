// How a delegate holds the object of a CreateUObject / CreateWeakLambda binding (and of the matching
// Bind* and Add* forms).
//
// Core does not know UObject, so the object system supplies the weak reference by specialising
// TDelegateWeakObject for its classes, in a header that every UObject class sees (the class must be
// complete where the delegate is bound, so that header is always included by then):
//
//     template <typename UserClass>
//     struct TDelegateWeakObject<UserClass, std::enable_if_t<std::is_base_of_v<UObject, UserClass>>>
//     {
//         explicit TDelegateWeakObject(UserClass* InObject); // remembers the object weakly
//         UserClass* Get() const;                            // the object, or null once it is gone
//     };
//
// The specialisation must be copyable. UserClass is never const-qualified here (const methods are
// handled by the delegate). Binding a class that has no specialisation fails to compile, which is
// what the engine does for non-UObject classes.
#pragma once

template <typename UserClass, typename Enable = void>
struct TDelegateWeakObject;
