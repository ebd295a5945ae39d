#pragma once

#include "engine/scene/node.h"
#include "engine/scene/shared.h"

namespace glintrove {

/// What all copies of one `Template` share. Pools tell templates apart by it.
struct Recipe {
    std::string name;
    std::function<Node()> compose;
};

/// A recipe for objects whose root has a `T` (`Template<Object>`: any root). Each instance is composed afresh, so it
/// shares nothing with the others and its fields point at its own children. Empty by default; cheap to copy.
template <class T = Object>
class Template {
public:
    Template() = default;

    /// `compose` returns a node of `T` or of a class derived from it.
    Template(std::string name, std::function<Node()> compose)
        : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(compose)})) {}

    template <class Derived>
    requires(std::is_same_v<T, Object> || std::is_base_of_v<T, Derived>) Template(const Template<Derived>& other)
        : recipe(other.GetRecipe()) {}

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;

    const std::shared_ptr<Recipe>& GetRecipe() const { return recipe; }

    /// A new instance outside the scene, to nest in a view.
    NodeOf<T> Compose() const {
        if (!recipe) ThrowEmptyRef();
        return NodeOf<T>(RootOf(recipe->compose().Named(recipe->name).GetObject()));
    }

    T& Instantiate(Object* parent = nullptr) const { return glintrove::Instantiate(Compose(), parent); }

    static T& RootOf(Object& instance) {
        if constexpr (std::is_same_v<T, Object>) {
            return instance;
        } else {
            return *Ref<T>(instance.Get<T>());
        }
    }

private:
    std::shared_ptr<Recipe> recipe;
};

/// The one template of a class with a `static Node View(T&)`, or of the class with another of its views.
template <class T, auto VIEW = &T::View>
Template<T> TemplateOf() {
    struct Only {
        Template<T> value{TypeName(typeid(T)), [] { return Compose<T>(VIEW); }};
    };
    return Shared<Only>().value;
}

}  // namespace glintrove
