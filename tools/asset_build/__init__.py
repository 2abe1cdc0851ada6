"""The steps of build_assets.py, one module for each kind of source."""
