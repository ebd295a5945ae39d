#pragma once

namespace glintrove {

/// What a good is paid with.
enum class ConsumeTarget { COINS, GEMS, USD, COMPLEX, OTHER, AD };

/// What a good gives.
enum class PurchaseTarget { COINS, GEMS, CHARACTER, CHEST, COMPLEX, OTHER, PACKAGE };

}  // namespace glintrove
