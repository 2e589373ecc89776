// The scripted driver.
