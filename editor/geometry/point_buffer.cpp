// (placeholder until the first engine lands)
